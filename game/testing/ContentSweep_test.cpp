/*
 * Checks that ContentSweep reports names in scene, prefab and clip files that the engine and game
 * do not know. One test sweeps the real data folder and fails if there are findings. Another
 * sweeps a scene and a clip with correct names and expects silence. The parameterised suite sweeps
 * each document of a fault table and compares its single finding, word for word, with the text a
 * person would read.
 */
#include "game/testing/ContentSweep.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Application.h"

using nlohmann::json;

namespace {

// Starts each finding with a line break, so the list can follow straight after a message. No
// findings give an empty string.
std::string Listing(const ContentSweep::Report& report) {
    std::string text;
    for (const auto& finding : report.findings) text += "\n  " + finding.ToString();
    return text;
}

// The result depends on the content on disk, so a misspelt name in a scene or clip can fail this
// test with no change to the code.
TEST(ContentSweep, EveryNameInTheContentFolderIsKnown) {
    const std::string root = Application::dataPath();
    ContentSweep::Report report = ContentSweep::SweepFolder(root);
    // A sweep of the wrong folder must not pass for want of files.
    ASSERT_GT(report.objectFiles, 0) << "no scene or prefab files under " << root;
    // Counted apart from scenes and prefabs, since a folder with scenes but no clips would leave
    // the clip half of the sweep untested.
    ASSERT_GT(report.clipFiles, 0) << "no clip files under " << root;
    EXPECT_TRUE(report.findings.empty())
        << report.findings.size() << " unknown names in " << root << ":" << Listing(report);
}

// A document using every shape the sweep reads, every name spelt right.
const char* kCleanScene = R"({"objects": [
  {"id": 1, "name": "Player", "components": [
    {"type": "ZORFirstPersonController", "fields": {"m_MouseLook": {"MinimumX": -45, "smooth": true}}},
    {"type": "Camera", "fields": {"clearFlags": "SolidColor", "cullingMask": 5}},
    {"type": "WaveManager", "fields": {"waves": [{"NpcCounts": [3], "NpcDelay": [0.5]}],
                                       "WaveText": {"ref": 2, "component": "WaveText"}}}],
   "children": [{"id": 2, "name": "Hud", "components": [{"type": "WaveText"}, {"type": "Transform"}]}]},
  {"prefab": "HealthHud", "overrides": [{"path": "lifehealthtext", "type": "Text", "fields": {"fontSize": 20}},
                                        {"path": "aidammo", "active": false}]}
]})";

// Guards against false alarms: the scene covers nested struct members, an enum given by name, a
// list of structs, a reference to a child's component, and prefab overrides with and without a
// type.
TEST(ContentSweep, CorrectNamesOfEveryShapeGiveNoFindings) {
    ContentSweep::Report report = ContentSweep::SweepDocument(json::parse(kCleanScene), "clean.json");
    EXPECT_EQ(report.objectFiles, 1);
    EXPECT_TRUE(report.findings.empty()) << Listing(report);
    // The second curve has no "component", yet its localPosition.y must be accepted, and the event
    // must find a component with a method Die.
    json clip = json::parse(R"({"curves": [{"path": "Lamp", "component": "Light", "property": "intensity",
                                            "keys": [[0, 1], [1, 2]]},
                                           {"path": "Hips", "property": "localPosition.y", "keys": [[0, 1]]}],
                               "events": [{"time": 0.5, "function": "Die"}]})");
    // Assigning replaces the scene's report, so the count and findings below belong to the clip
    // alone.
    report = ContentSweep::SweepDocument(clip, "clean clip");
    EXPECT_EQ(report.clipFiles, 1);
    EXPECT_TRUE(report.findings.empty()) << Listing(report);
}

// One document with a single fault and the finding it must give. The label ends up in the test's
// name, so it must be unique and hold only letters, digits and underscores, as GoogleTest demands.
struct FaultCase {
    const char* label;
    const char* document;
    const char* expected;  // the whole finding as a person reads it
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.label;
}

class ContentSweepFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ContentSweepFaults, NamesTheFileObjectComponentAndField) {
    const FaultCase& c = GetParam();
    ContentSweep::Report report = ContentSweep::SweepDocument(json::parse(c.document), "scenes/broken.json");
    // Exactly one finding also shows that the correct names beside the fault are accepted. It has
    // to be an ASSERT, since findings[0] is read next.
    ASSERT_EQ(report.findings.size(), 1u) << Listing(report);
    EXPECT_EQ(report.findings[0].ToString(), c.expected);
}

// The expected texts fix how a place is spelt. Children join their parents with a slash; a prefab
// instance goes by its own name, or by the prefab's when it has none, giving "Hud/aidammo" and
// "HealthHud". List entries count from zero: with NpcCounts right in the first wave and NpcCount
// in the second, the field reads waves[1].NpcCount.
const FaultCase kFaults[] = {
    {"UnknownComponentType", R"({"objects": [{"name": "Crate", "components": [{"type": "BoxColider"}]}]})",
     "scenes/broken.json: object \"Crate\", component \"BoxColider\": no component type \"BoxColider\" "
     "(did you mean \"BoxCollider\"?)"},
    {"PlainClassUsedAsComponent",
     R"({"objects": [{"name": "Crate", "components": [{"type": "MMItemInfo"}]}]})",
     "scenes/broken.json: object \"Crate\", component \"MMItemInfo\": \"MMItemInfo\" is not a component"},
    {"EntryWithoutType", R"({"objects": [{"name": "Crate", "components": [{"fields": {"mass": 3}}]}]})",
     "scenes/broken.json: object \"Crate\": a component entry needs a \"type\""},
    {"UnknownFieldOnAChildObject",
     R"({"objects": [{"name": "FPS Player", "children": [{"name": "Main Camera",
         "components": [{"type": "Camera", "fields": {"feildOfView": 60}}]}]}]})",
     "scenes/broken.json: object \"FPS Player/Main Camera\", component \"Camera\", field \"feildOfView\": "
     "no such field on Camera (did you mean \"fieldOfView\"?)"},
    {"FieldsOfTheBaseClassAreKnown",
     R"({"objects": [{"name": "Body", "components": [{"type": "MeshRenderer",
         "fields": {"sharedMaterials": [], "enabledd": true}}]}]})",
     "scenes/broken.json: object \"Body\", component \"MeshRenderer\", field \"enabledd\": no such field on "
     "MeshRenderer"},
    {"UnknownEnumMember",
     R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera",
         "fields": {"clearFlags": "SolidColour"}}]}]})",
     "scenes/broken.json: object \"Main Camera\", component \"Camera\", field \"clearFlags\": "
     "\"SolidColour\" is not a member of CameraClearFlags (did you mean \"SolidColor\"?)"},
    {"UnknownStructMember",
     R"({"objects": [{"name": "Player", "components": [{"type": "ZORFirstPersonController",
         "fields": {"m_MouseLook": {"MinimumX": -45, "smoth": true}}}]}]})",
     "scenes/broken.json: object \"Player\", component \"ZORFirstPersonController\", field "
     "\"m_MouseLook.smoth\": no such field on ZORMouseLook (did you mean \"smooth\"?)"},
    {"UnknownMemberOfAStructInAList",
     R"({"objects": [{"name": "Waves", "components": [{"type": "WaveManager",
         "fields": {"waves": [{"NpcCounts": [1]}, {"NpcCount": [2]}]}}]}]})",
     "scenes/broken.json: object \"Waves\", component \"WaveManager\", field \"waves[1].NpcCount\": no such "
     "field on MultiDimensionalInt (did you mean \"NpcCounts\"?)"},
    {"ReferenceToAnUnknownComponentType",
     R"({"objects": [{"id": 1, "name": "Waves", "components": [{"type": "WaveManager",
         "fields": {"WaveText": {"ref": 1, "component": "WaveTxt"}}}]}]})",
     "scenes/broken.json: object \"Waves\", component \"WaveManager\", field \"WaveText\": no component type "
     "\"WaveTxt\" (did you mean \"WaveText\"?)"},
    {"PrefabOverrideOfAnUnknownField",
     R"({"objects": [{"prefab": "HealthHud", "name": "Hud",
         "overrides": [{"path": "aidammo", "type": "Text", "fields": {"fontsize": 20}}]}]})",
     "scenes/broken.json: object \"Hud/aidammo\", component \"Text\", field \"fontsize\": no such field on "
     "Text (did you mean \"fontSize\"?)"},
    {"PrefabOverrideOfAnUnknownType",
     R"({"objects": [{"prefab": "HealthHud", "overrides": [{"type": "HealthTxt"}]}]})",
     "scenes/broken.json: object \"HealthHud\", component \"HealthTxt\": no component type \"HealthTxt\" "
     "(did you mean \"HealthText\"?)"},
    {"PrefabRootField",
     R"({"root": {"name": "Lamp", "components": [{"type": "Light", "fields": {"range": 5, "colour": [1, 1, 1, 1]}}]}})",
     "scenes/broken.json: object \"Lamp\", component \"Light\", field \"colour\": no such field on Light "
     "(did you mean \"color\"?)"},
    {"ClipCurveOnAnUnknownField",
     R"({"curves": [{"path": "Lamp", "component": "Light", "property": "intensty", "keys": [[0, 1]]}]})",
     "scenes/broken.json: object \"Lamp\", component \"Light\", field \"intensty\": no such field on Light "
     "(did you mean \"intensity\"?)"},
    {"ClipCurveOnAFieldThatIsNotAFloat",
     R"({"curves": [{"path": "Lamp", "component": "Light", "property": "color", "keys": [[0, 1]]}]})",
     "scenes/broken.json: object \"Lamp\", component \"Light\", field \"color\": a clip can only animate a "
     "float field"},
    {"ClipEventCallingAnUnknownMethod", R"({"curves": [], "events": [{"time": 0.2, "function": "Dei"}]})",
     "scenes/broken.json: event calls \"Dei\", a method no component has (did you mean \"Die\"?)"},
};

// Names each case by its label in place of an index, so a failure ends in /UnknownEnumMember and
// not in /5.
INSTANTIATE_TEST_SUITE_P(Content, ContentSweepFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return info.param.label; });

}  // namespace
