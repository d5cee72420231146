#include "engine/scene/FieldJson.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/LogCapture.h"

using nlohmann::json;

namespace {

enum class Lens { Wide, Normal, Zoom };

// One field of every kind a content file can set, each with a default that no row writes.
class Gauge : public Behaviour {
  public:
    float range = 7.0f;
    bool armed = true;
    std::string label = "gauge";
    Vector3 offset{1, 2, 3};
    Color tint = Color::green;
    Rect view{0.1f, 0.2f, 0.3f, 0.4f};
    LayerMask mask;
    Lens lens = Lens::Normal;
    Ref<GameObject> target;
    std::vector<float> weights{4.0f, 5.0f};
    AnimationCurve falloff = AnimationCurve::Linear(0, 1, 1, 0);
    int count = 3;
};

}  // namespace

REGISTER_ENUM(Lens, "Wide", "Normal", "Zoom");
REGISTER_COMPONENT(Gauge, Behaviour) {
    FIELDS(range, armed, label, offset, tint, view, mask, lens, target, weights, falloff, count);
}

namespace {

struct MalformedCase {
    const char* name;
    const char* field;
    const char* value;    // JSON written in the file
    const char* problem;  // part of the error after "file: object 'Dial', Gauge.field: "
    std::function<bool(const Gauge&)> atDefault;
};

std::ostream& operator<<(std::ostream& out, const MalformedCase& c) {
    return out << c.field << " = " << c.value;
}

class MalformedField : public ::testing::TestWithParam<MalformedCase> {
  protected:
    Engine engine;
};

const MalformedCase kMalformed[] = {
    // number: text where a number belongs
    {"NumberAsText", "range", R"("far")", "expected a number",
     [](const Gauge& g) { return g.range == 7.0f; }},
    // number: past float's range
    {"NumberTooLarge", "range", "1e300", "expected a number", [](const Gauge& g) { return g.range == 7.0f; }},
    // whole number: a fraction
    {"WholeNumberWithFraction", "count", "2.5", "whole number", [](const Gauge& g) { return g.count == 3; }},
    // whole number: past int's range
    {"WholeNumberTooLarge", "count", "4294967296", "whole number",
     [](const Gauge& g) { return g.count == 3; }},
    // bool: a list
    {"BoolAsList", "armed", "[1]", "expected true or false", [](const Gauge& g) { return g.armed; }},
    // string: an object
    {"StringAsObject", "label", R"({"a": 1})", "expected text",
     [](const Gauge& g) { return g.label == "gauge"; }},
    // vector: a number of the wrong kind inside
    {"VectorWithText", "offset", R"([1, "y", 3])", "item 1: expected a number",
     [](const Gauge& g) { return g.offset == Vector3(1, 2, 3); }},
    // vector: too short
    {"VectorTooShort", "offset", "[1, 2]", "expected 3 numbers",
     [](const Gauge& g) { return g.offset == Vector3(1, 2, 3); }},
    // colour: hex digits that are not hex
    {"ColourBadHex", "tint", R"("#gg0000")", "is not #RRGGBB",
     [](const Gauge& g) { return g.tint == Color::green; }},
    // colour: a name nobody knows
    {"ColourUnknownName", "tint", R"("mauve")", "unknown colour",
     [](const Gauge& g) { return g.tint == Color::green; }},
    // rect: a member that is text
    {"RectMemberText", "view", R"({"x": "oops"})", "'x': expected a number",
     [](const Gauge& g) { return g.view == Rect(0.1f, 0.2f, 0.3f, 0.4f); }},
    // layer mask: a list holding a bool
    {"MaskListOfBool", "mask", "[true]", "unknown layer true",
     [](const Gauge& g) { return g.mask.value == 0; }},
    // layer mask: a layer number past 31
    {"MaskLayerPast31", "mask", "[32]", "unknown layer 32", [](const Gauge& g) { return g.mask.value == 0; }},
    // enum by name: no such member
    {"EnumUnknownName", "lens", R"("Fisheye")", "is not a member of Lens",
     [](const Gauge& g) { return g.lens == Lens::Normal; }},
    // enum by number: no member has that value
    {"EnumUnknownNumber", "lens", "7", "7 is not the value of a member of Lens",
     [](const Gauge& g) { return g.lens == Lens::Normal; }},
    // reference: an id that is text
    {"ReferenceIdText", "target", R"({"ref": "two"})", "\"ref\" must be an object id",
     [](const Gauge& g) { return !g.target; }},
    // reference: neither a reference, a name nor null
    {"ReferenceNumber", "target", "12", "expected {\"ref\": id}", [](const Gauge& g) { return !g.target; }},
    // list: one bad item leaves the whole list as it was
    {"ListWithBadItem", "weights", R"([1, "two", 3])", "item 1: expected a number",
     [](const Gauge& g) {
         return g.weights == std::vector<float>{4.0f, 5.0f};
     }},
    // list: not a list
    {"ListAsNumber", "weights", "3", "expected a list",
     [](const Gauge& g) {
         return g.weights == std::vector<float>{4.0f, 5.0f};
     }},
    // curve: a key with text in it
    {"CurveKeyText", "falloff", R"([[0, 1], ["half", 0.5]])", "key 1",
     [](const Gauge& g) { return g.falloff.length() == 2 && g.falloff.Evaluate(1.0f) == 0.0f; }},
};

TEST_P(MalformedField, IsOneErrorNamingFileObjectAndFieldAndKeepsTheDefault) {
    const MalformedCase& c = GetParam();
    std::string fields =
        std::string(R"({"count": 9, ")") + c.field + R"(": )" + c.value + R"(, "range": 2.5})";
    if (std::string(c.field) == "count") fields = std::string(R"({"range": 2.5, "count": )") + c.value + "}";
    if (std::string(c.field) == "range") fields = std::string(R"({"count": 9, "range": )") + c.value + "}";
    std::string scene =
        R"({"objects": [{"id": 1, "name": "Dial", "components": [{"type": "Gauge", "fields": )" + fields +
        "}]}, " + R"({"name": "After"}]})";
    LogCapture capture;
    auto roots = SceneLoader::LoadSceneJson(json::parse(scene), "dial.json");
    ASSERT_EQ(roots.size(), 2u) << "the rest of the file loads";
    auto* gauge = roots[0]->GetComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    ASSERT_EQ(capture.Count(LogSeverity::Error), 1u);
    std::string expected = std::string("dial.json: object 'Dial', Gauge.") + c.field + ": ";
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, expected)) << capture.messages()[0].text;
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, c.problem)) << capture.messages()[0].text;
    EXPECT_TRUE(c.atDefault(*gauge)) << "the field keeps its default";
    if (std::string(c.field) != "count") {
        EXPECT_EQ(gauge->count, 9) << "the other fields still load";
    }
    if (std::string(c.field) != "range") {
        EXPECT_FLOAT_EQ(gauge->range, 2.5f) << "the other fields still load";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MalformedField, ::testing::ValuesIn(kMalformed),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

class WellFormedField : public ::testing::Test {
  protected:
    Gauge* Load(const std::string& fields) {
        std::string scene =
            R"({"objects": [{"name": "Dial", "components": [{"type": "Gauge", "fields": )" + fields + "}]}]}";
        auto roots = SceneLoader::LoadSceneJson(json::parse(scene), "dial.json");
        return roots.at(0)->GetComponent<Gauge>();
    }
    Engine engine;
};

TEST_F(WellFormedField, HexColoursMasksAndWholeFloatsStillRead) {
    LogCapture capture;
    Gauge* g = Load(R"({"tint": "#FF8000", "mask": -1, "count": 4.0, "view": {"width": 0.5}})");
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    EXPECT_NEAR(g->tint.g, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(g->mask.value, -1) << "every layer";
    EXPECT_EQ(g->count, 4);
    EXPECT_EQ(g->view, Rect(0.1f, 0.2f, 0.5f, 0.4f)) << "absent members keep theirs";
}

}  // namespace
