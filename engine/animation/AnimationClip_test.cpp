/*
 * Checks how clips are read from JSON, how curves are replaced and removed, and whether the
 * character clips fit their rig. The tests start an Engine, and those that look at messages also
 * hold a LogCapture. Error counts are compared exactly, so a lost message fails a test just as a
 * doubled one does. The table at the end feeds FromJson one mistake at a time and expects one
 * error and a usable clip.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/services/LogCapture.h"

namespace {

using json = nlohmann::json;

TEST(AnimationClipFile, ReadsCurvesEventsAndSettings) {
    Engine engine;
    LogCapture capture;
    // The document mixes the key notations: pairs, objects without tangents and an object with
    // both. The first and last curves leave out the component, which then defaults to Transform.
    auto clip = AnimationClip::FromJson(json::parse(R"({
        "wrapMode": "PingPong", "frameRate": 30,
        "curves": [
            {"path": "Arm", "property": "localPosition.x", "interpolation": "linear", "keys": [[0, 0], [2, 4]]},
            {"path": "", "component": "Camera", "property": "fieldOfView",
             "keys": [{"time": 0, "value": 60}, {"time": 1, "value": 40, "inTangent": 0, "outTangent": 0}]},
            {"path": "Arm", "property": "localScale.y", "interpolation": "constant", "keys": [[0, 1], [1, 2]]}],
        "events": [{"time": 0.5, "function": "footStep", "argument": 2},
                   {"time": 0.25, "function": "ItemUsed", "argument": "left"}]})"),
                                        "walk.json");
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    EXPECT_EQ(clip->wrapMode, WrapMode::PingPong);
    EXPECT_EQ(clip->frameRate, 30.0f);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);  // from the last key
    ASSERT_EQ(clip->curves().size(), 3u);
    // The line runs from (0, 0) to (2, 4), a slope of 2, so time 1 gives 2.
    EXPECT_NEAR(clip->curves()[0].curve.Evaluate(1.0f), 2.0f, 1e-5f);
    EXPECT_EQ(clip->curves()[1].type, "Camera");
    EXPECT_EQ(clip->curves()[2].curve.Evaluate(0.9f), 1.0f);  // held until the next key
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].functionName, "ItemUsed");  // kept in time order
    EXPECT_EQ(std::get<std::string>(clip->events()[0].argument), "left");
    // std::get throws if the variant holds another type, so this also proves that a whole number
    // arrives as an int and not as a float.
    EXPECT_EQ(std::get<int>(clip->events()[1].argument), 2);
}

TEST(AnimationClipFile, BadEntriesAreReportedAndTheRestLoads) {
    Engine engine;
    LogCapture capture;
    auto clip = AnimationClip::FromJson(json::parse(R"({
        "length": -1, "wrapMode": "Sometimes",
        "curves": [{"path": "A"},
                   {"path": "A", "property": "localPosition.y", "keys": [[0, "high"]]},
                   {"path": "A", "property": "localPosition.z", "keys": []},
                   {"path": "A", "property": "localPosition.x", "keys": [[1, 5], [0, 1], [1, 7]]}],
        "events": [{"function": "NoTime"}]})"),
                                        "broken.json");
    // The six are the negative length, the unknown wrap mode, the curve without a property, the
    // key with text as its value, the empty key list and the event without a time. The repeated
    // key time in the last curve is not an error.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 6u);
    EXPECT_TRUE(capture.Contains("broken.json"));
    ASSERT_EQ(clip->curves().size(), 1u);
    EXPECT_EQ(clip->curves()[0].curve.length(), 2);  // sorted, the duplicate time dropped
    // The rejected length of -1 was not stored, so the last key at time 1 decides.
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(clip->wrapMode, WrapMode::Default);
}

TEST(AnimationClipFile, CurvesCanBeReplacedAndRemoved) {
    Engine engine;
    AnimationClip clip;
    clip.SetCurve("A", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    clip.SetCurve("A", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 3, 1));
    EXPECT_EQ(clip.curves().size(), 1u);
    // The length of 3 shows that the second curve took the place of the first.
    EXPECT_FLOAT_EQ(clip.length(), 3.0f);
    clip.SetLength(0.5f);
    // An explicit length overrides the keys, even when it is shorter than they are.
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    clip.SetCurve("A", "Transform", "localPosition.x", AnimationCurve());
    EXPECT_TRUE(clip.curves().empty());
}

TEST(AnimationClipContent, CharacterClipsAndRigLoadAndBindCompletely) {
    Engine engine;
    LogCapture capture;
    GameObject* prefab = Resources::Load<GameObject>("HumanoidRig");
    ASSERT_NE(prefab, nullptr);
    GameObject* rig = Object::Instantiate(prefab);
    auto* animation = rig->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    Transform* leftLeg = rig->transform()->Find("Hips/LeftUpperLeg");
    ASSERT_NE(leftLeg, nullptr);
    for (const char* name : {"idle", "walk", "run", "attack", "die", "shoot"}) {
        SCOPED_TRACE(name);
        AnimationState* state = animation->GetState(name);
        ASSERT_NE(state, nullptr);
        EXPECT_GT(state->length(), 0.2f);
        // AnimationBlender binds a clip when it is first added with a weight above 0, so loading a
        // clip alone would not reveal curves without a target. Playing each one for some steps
        // does.
        animation->CrossFade(name, 0.1f);
        engine.Step(20);
    }
    animation->Play("walk");
    engine.Step(1);
    // Held by value, so the later steps cannot change the pose it is compared with.
    Quaternion a = leftLeg->localRotation();
    engine.Step(15);
    EXPECT_GT(Quaternion::Angle(a, leftLeg->localRotation()), 10.0f);  // the legs swing
    // A curve whose target is missing is logged as a warning, not an error, so both counts have to
    // be zero.
    EXPECT_EQ(capture.Count(LogSeverity::Warning) + capture.Count(LogSeverity::Error), 0u);
}

}  // namespace

namespace {

// One row of the table. `name` becomes part of the test's name, so it must be unique and made of
// letters and digits. `error` can be just the start of the message.
struct WrongKindCase {
    const char* name;
    const char* doc;
    const char* error;  // the one error, after "clip.json: "
};

// Lets GoogleTest print the JSON of a failing row instead of its raw bytes. It sits in the same
// namespace as the type so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const WrongKindCase& c) {
    return out << c.doc;
}

class ClipWrongKind : public ::testing::TestWithParam<WrongKindCase> {};

// Each row may contain a single mistake, because the test demands exactly one error. The other
// members must therefore be valid: curves need a property and a good key list unless that is what
// the row tests.
const WrongKindCase kClipWrongKinds[] = {
    // lists that are not lists
    {"CurvesAsObject", R"({"curves": {"property": "x"}})", "curves: expected a list"},
    {"EventsAsText", R"({"events": "step"})", "events: expected a list"},
    // text members that are not text
    {"PathAsNumber", R"({"curves": [{"path": 3, "property": "localPosition.x", "keys": [[0, 0], [1, 1]]}]})",
     "curve 0 (localPosition.x), path: expected text"},
    {"InterpolationAsNumber",
     R"({"curves": [{"property": "localPosition.x", "interpolation": 5, "keys": [[0, 0], [1, 1]]}]})",
     "curve 0 (localPosition.x), interpolation: expected text"},
    {"UnknownInterpolation",
     R"({"curves": [{"property": "localPosition.x", "interpolation": "bouncy", "keys": [[0, 0], [1, 1]]}]})",
     "curve 0 (localPosition.x), interpolation: expected smooth, linear or constant"},
    // numbers past float's range
    {"KeyTimeTooLarge", R"({"curves": [{"property": "localPosition.x", "keys": [[1e300, 0], [1, 1]]}]})",
     "curve 0 (localPosition.x), keys: key 0"},
    {"LengthAsText", R"({"length": "long"})", "length: expected a number"},
    {"EventArgumentList", R"({"events": [{"time": 0.1, "function": "Step", "argument": [1]}]})",
     "event 0, argument: expected a number, text, true or false"},
};

TEST_P(ClipWrongKind, IsOneErrorAndTheClipStillLoads) {
    Engine engine;
    LogCapture capture;
    std::unique_ptr<AnimationClip> clip;
    // The JSON library throws when a value is read as the wrong type, so this checks that the
    // reader looks at the kind first.
    ASSERT_NO_THROW(clip = AnimationClip::FromJson(json::parse(GetParam().doc), "clip.json"));
    ASSERT_NE(clip, nullptr);
    // This has to be an ASSERT: the failure text below reads messages()[0], which needs at least
    // one message.
    ASSERT_EQ(capture.Count(LogSeverity::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, std::string("clip.json: ") + GetParam().error))
        << capture.messages()[0].text;
}

// The generator names tests after their rows, so a failure shows the case and not just an index.
INSTANTIATE_TEST_SUITE_P(Table, ClipWrongKind, ::testing::ValuesIn(kClipWrongKinds),
                         [](const ::testing::TestParamInfo<WrongKindCase>& info) { return info.param.name; });

}  // namespace
