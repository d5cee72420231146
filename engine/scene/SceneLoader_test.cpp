/*
 * Loads scene and prefab JSON, mostly from inline strings, into a live engine and checks the
 * objects, field values, callback order and logged errors that result. The Sample component is the
 * usual subject: its registered fields cover the kinds of value a file can set, and its callbacks
 * append to g_events. Another group of tests drives SceneManager, where a requested load takes
 * effect only when the engine steps a frame. An Engine has to exist before anything is loaded, and
 * a LogCapture has to be created before the call whose messages it counts.
 */
#include "engine/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/KeyCode.h"
#include "engine/services/LogCapture.h"

using nlohmann::json;

namespace {

enum class Mood { Calm, Angry, Scared };

struct Waypoint {
    std::string label;
    Vector3 position;
    Ref<GameObject> marker;
};

// Callbacks in the order they ran, as "object.Callback". It is global and outlives each test, so
// the fixture clears it before a test and a test clears it again when only later events matter.
std::vector<std::string> g_events;

// The initial values double as the expected result for a refused entry: a bad "speed" has to leave
// 1.0 behind.
class Sample : public Behaviour {
  public:
    float speed = 1.0f;
    int count = 0;
    bool flag = false;
    std::string title;
    Vector3 offset;
    Quaternion turn;
    Color tint = Color::white;
    Mood mood = Mood::Calm;
    LayerMask mask;
    Ref<GameObject> other;
    // A reference to a component rather than an object, so its JSON carries a "component" name
    // beside the id.
    Ref<Sample> peer;
    std::vector<float> weights;
    std::vector<Ref<GameObject>> targets;
    std::vector<Waypoint> route;
    // std::vector<bool> hands out proxies instead of bool references, so it cannot be filled
    // through the same element access as the other lists.
    std::vector<bool> switches;
    void Awake() override { g_events.push_back(gameObject()->name() + ".Awake"); }
    void OnEnable() override { g_events.push_back(gameObject()->name() + ".OnEnable"); }
    void OnDisable() override { g_events.push_back(gameObject()->name() + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(gameObject()->name() + ".OnDestroy"); }
};

}  // namespace

// The names follow the order of the enumerators, Calm = 0 to Scared = 2. An enum with gaps in its
// values gives them explicitly, as Valued does further down.
REGISTER_ENUM(Mood, "Calm", "Angry", "Scared");
REGISTER_STRUCT(Waypoint) {
    FIELDS(label, position, marker);
}
// Only members listed here can be set from a file's "fields"; a key that is not listed, like
// "nothing" in the broken scene below, is reported as an error.
REGISTER_COMPONENT(Sample, Behaviour) {
    FIELDS(speed, count, flag, title, offset, turn, tint, mood, mask, other, peer, weights, targets, route,
           switches);
}

namespace {

// Object 1 refers to 2 and 3, which both come later in the text, so references can only be
// resolved once the objects of the whole file exist. Object 3 is a child, which shows that ids are
// looked up across the hierarchy and not just among the roots.
const char* kScene = R"({
  "objects": [
    {"id": 1, "name": "A", "tag": "Player", "layer": "Water",
     "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
     "components": [{"type": "Sample", "id": 10, "fields": {
        "speed": 2.5, "count": 4, "flag": true, "title": "hi", "offset": [1, 0, 0], "turn": {"euler": [0, 45, 0]},
        "tint": "#FF000080", "mood": "Angry", "mask": ["Default", "Water"], "other": {"ref": 2},
        "peer": {"ref": 2, "component": "Sample"}, "weights": [0.5, 1.5], "targets": [{"ref": 1}, {"ref": 3}],
        "route": [{"label": "start", "position": [0, 0, 5], "marker": {"ref": 3}}], "switches": [true, false, true]}}],
     "children": [{"id": 3, "name": "A-child", "transform": {"position": [0, 1, 0]}}]},
    {"id": 2, "name": "B", "active": true, "components": [{"type": "Sample", "fields": {"speed": 9}}]}
  ]})";

class SceneTest : public ::testing::Test {
  protected:
    // The engine member is built with the fixture, before this runs, and each test gets a fresh
    // fixture and so a fresh engine.
    void SetUp() override { g_events.clear(); }
    Engine engine;
};

TEST_F(SceneTest, EveryFieldKindLoads) {
    auto roots = SceneLoader::LoadSceneJson(json::parse(kScene), "test");
    ASSERT_EQ(roots.size(), 2u);
    GameObject* a = roots[0];
    auto* s = a->GetComponent<Sample>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(a->tag(), "Player");
    // The name "Water" resolves to layer number 4, which the mask check below relies on too.
    EXPECT_EQ(a->layer(), 4);
    EXPECT_FLOAT_EQ(s->speed, 2.5f);
    EXPECT_EQ(s->count, 4);
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->title, "hi");
    EXPECT_EQ(s->offset, Vector3(1, 0, 0));
    EXPECT_NEAR(s->turn.eulerAngles().y, 45.0f, 1e-3f);
    // The last two hex digits of the colour are its alpha: 0x80 is 128 out of 255, about 0.502.
    EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(s->mood, Mood::Angry);
    // Each layer name sets the bit of its number: Default is bit 0 and Water bit 4, giving 1 + 16
    // = 17.
    EXPECT_EQ(s->mask.value, (1 << 0) | (1 << 4));
    EXPECT_EQ(s->other.get(), roots[1]);
    EXPECT_EQ(s->peer.get(), roots[1]->GetComponent<Sample>());
    EXPECT_EQ(s->weights, (std::vector<float>{0.5f, 1.5f}));
    ASSERT_EQ(s->targets.size(), 2u);
    EXPECT_EQ(s->targets[1]->name(), "A-child");
    ASSERT_EQ(s->route.size(), 1u);
    EXPECT_EQ(s->route[0].label, "start");
    EXPECT_EQ(s->route[0].marker->name(), "A-child");
    EXPECT_EQ(s->switches, (std::vector<bool>{true, false, true}));
    // The local position (0, 1, 0) doubles to (0, 2, 0), the parent's 90 degree turn about y
    // leaves it unchanged, and adding the parent's (1, 2, 3) gives (1, 4, 3).
    EXPECT_EQ(a->transform()->GetChild(0)->position(), Vector3(1, 4, 3))
        << "child position is local, scaled by 2";
    // The opposite direction: an enum reads back as its name, not its number, so the result could
    // stand in a scene file again.
    EXPECT_EQ(ReadFieldAsJson(s, "mood"), json("Angry"));
    EXPECT_EQ(ReadFieldAsJson(s, "weights"), json::parse("[0.5, 1.5]"));
}

TEST_F(SceneTest, AwakeAndEnableRunObjectByObjectAfterAllFieldsAreSet) {
    SceneLoader::LoadSceneJson(json::parse(kScene), "test");
    // A is both awake and enabled before B wakes; the callbacks are not run as one pass of Awake
    // and then one of OnEnable. A-child adds no events because it has no Sample.
    EXPECT_EQ(g_events, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
}

TEST_F(SceneTest, BrokenEntriesAreReportedAndTheRestLoads) {
    LogCapture capture;
    auto roots = SceneLoader::LoadSceneJson(json::parse(R"({"objects": [
        {"name": "Bad", "components": [{"type": "NoSuchType"},
            {"type": "Sample", "fields": {"speed": "fast", "count": 3, "nothing": 1, "other": {"ref": 99}}}]},
        {"name": "Good"}]})"),
                                            "broken.json");
    ASSERT_EQ(roots.size(), 2u);
    auto* s = roots[0]->GetComponent<Sample>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->speed, 1.0f) << "a bad value keeps the default";
    EXPECT_EQ(s->count, 3);
    // The four are the unknown type, the text given for speed, the unregistered field "nothing"
    // and the reference to the missing id 99. The valid count beside them is still applied.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 4);
    EXPECT_TRUE(capture.Contains("broken.json: object 'Bad'"));
    EXPECT_TRUE(capture.Contains("Sample.speed"));
    EXPECT_TRUE(capture.Contains("NoSuchType"));
}

TEST_F(SceneTest, UnreadableFileIsAnErrorNotACrash) {
    auto dir = std::filesystem::temp_directory_path() / "deadcity-scene-test";
    std::filesystem::create_directories(dir);
    // The text stops in the middle of an object, so parsing fails. The temporary stream closes at
    // the end of this statement, which puts the text on disk before the loader opens the file.
    std::ofstream(dir / "bad.json") << "{ \"objects\": [ {\"name\": ";
    LogCapture capture;
    EXPECT_FALSE(SceneLoader::LoadSceneFile((dir / "bad.json").string()));
    EXPECT_FALSE(SceneLoader::LoadSceneFile((dir / "absent.json").string()));
    // One error for each file: the first fails to parse, the second does not exist.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 2);
}

TEST_F(SceneTest, PrefabInstancesWithOverrides) {
    // Ids 1 and 2 belong to the prefab's own text. The root's reference to 2 has to lead to the
    // Head of each instance, not to the Head of the template.
    GameObject* prefab = SceneLoader::LoadPrefabJson(json::parse(R"({"root": {"id": 1, "name": "Zombie",
        "components": [{"type": "Sample", "fields": {"speed": 3, "other": {"ref": 2}}}],
        "children": [{"id": 2, "name": "Head", "components": [{"type": "Sample", "fields": {"count": 1}}]}]}})"),
                                                     "zombie");
    ASSERT_NE(prefab, nullptr);
    EXPECT_FALSE(prefab->activeInHierarchy());
    EXPECT_TRUE(g_events.empty()) << "templates never wake";
    // Scene entries find a prefab by this registered name, so registration has to come before the
    // scene is loaded.
    Resources::Register("Zombie", prefab);
    auto roots = SceneLoader::LoadSceneJson(json::parse(R"({"objects": [
        {"prefab": "Zombie", "id": 5, "name": "Z1", "transform": {"position": [4, 0, 0]},
         "overrides": [{"path": "Head", "type": "Sample", "fields": {"count": 7}}]},
        {"name": "Watcher", "components": [{"type": "Sample", "fields": {"other": {"ref": 5}}}]}]})"),
                                            "level");
    ASSERT_EQ(roots.size(), 2u);
    GameObject* z = roots[0];
    EXPECT_EQ(z->name(), "Z1");
    // Speed is not overridden, so the instance keeps the template's 3.
    EXPECT_FLOAT_EQ(z->GetComponent<Sample>()->speed, 3.0f);
    EXPECT_EQ(z->GetComponent<Sample>()->other->name(), "Head");
    EXPECT_EQ(z->GetComponent<Sample>()->other.get(), z->transform()->GetChild(0)->gameObject())
        << "remapped to the copy";
    // The override's path "Head" starts below the instance root, and its 7 replaces the 1 from the
    // prefab.
    EXPECT_EQ(z->transform()->GetChild(0)->gameObject()->GetComponent<Sample>()->count, 7);
    // Id 5 is given by the scene to the instance, so a reference to it from another object yields
    // the instance's root.
    EXPECT_EQ(roots[1]->GetComponent<Sample>()->other.get(), z);
}

// A scene object can point at a part inside a prefab instance by the part's path from the instance.
TEST_F(SceneTest, AReferenceReachesIntoAPrefabInstanceByPath) {
    GameObject* prefab = SceneLoader::LoadPrefabJson(json::parse(R"({"root": {"id": 1, "name": "Rack",
        "children": [{"id": 2, "name": "Shelf", "children": [
            {"id": 3, "name": "Gun", "components": [{"type": "Sample", "fields": {"count": 6}}]}]}]}})"),
                                                     "rack");
    Resources::Register("Rack", prefab);
    LogCapture capture;
    // Two of the four references are meant to fail: one names a child that does not exist, the
    // other gives the path as a list instead of a string.
    auto roots = SceneLoader::LoadSceneJson(json::parse(R"({"objects": [
        {"prefab": "Rack", "id": 5},
        {"name": "Registry", "components": [{"type": "Sample", "fields": {
            "other": {"ref": 5, "path": "Shelf/Gun"}, "peer": {"ref": 5, "path": "Shelf/Gun", "component": "Sample"},
            "targets": [{"ref": 5, "path": "Shelf/Nothing"}], "route": [{"marker": {"ref": 5, "path": ["Shelf"]}}]}}]}]})"),
                                            "level");
    ASSERT_EQ(roots.size(), 2u);
    const Sample* registry = roots[1]->GetComponent<Sample>();
    GameObject* gun = roots[0]->transform()->Find("Shelf/Gun")->gameObject();
    // Both forms reach the same part: without "component" the reference is the object itself, with
    // it the Sample on that object.
    EXPECT_EQ(registry->other.get(), gun);
    EXPECT_EQ(registry->peer.get(), gun->GetComponent<Sample>());
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "object 5 has no child 'Shelf/Nothing'"));
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "\"path\" must be the names of a child of object 5"));
}

TEST_F(SceneTest, LoadSceneFinishesTheOldSceneFirstAndKeepsPersistentObjects) {
    SceneManager::RegisterScene("first", [] {
        GameObject::Create("Old")->AddComponent<Sample>();
        GameObject* keep = GameObject::Create("Keep");
        keep->AddComponent<Sample>();
        Object::DontDestroyOnLoad(keep);
    });
    SceneManager::RegisterScene("second", [] { GameObject::Create("New")->AddComponent<Sample>(); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("first"));
    // Drops the Awake and OnEnable events of the first scene, so the list below holds only what
    // the switch causes.
    g_events.clear();
    SceneManager::LoadScene("second");
    EXPECT_TRUE(g_events.empty()) << "loads at the end of the frame";
    engine.Step(1);
    // The old scene is finished completely before the first object of the new one wakes. Keep has
    // a Sample too, yet adds nothing: it is neither disabled, destroyed nor woken a second time.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"Old.OnDisable", "Old.OnDestroy", "New.Awake", "New.OnEnable"}));
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_EQ(GameObject::Find("Old"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "second");
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6f);
}

TEST_F(SceneTest, AsyncLoadWaitsForActivation) {
    SceneManager::RegisterScene("next", [] { GameObject::Create("N"); });
    auto op = SceneManager::LoadSceneAsync("next");
    // Cleared before the first Step, because a pending load that is allowed to activate is carried
    // out within the frame.
    op->allowSceneActivation = false;
    engine.Step(3);
    EXPECT_FALSE(op->isDone);
    // Progress rests at 0.9 however many frames pass; the last tenth stands for the switch itself.
    EXPECT_NEAR(op->progress, 0.9f, 1e-6f);
    EXPECT_EQ(GameObject::Find("N"), nullptr);
    op->allowSceneActivation = true;
    engine.Step(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(GameObject::Find("N"), nullptr);
}

TEST_F(SceneTest, BuildSettingsByIndex) {
    SceneManager::SetBuildScenes({"menu", "city"});
    SceneManager::RegisterScene("city", [] { GameObject::Create("Town"); });
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    // Index 1 is "city", the second name in the list. "menu" has no scene behind it, which does no
    // harm because the list is only consulted by position.
    SceneManager::LoadScene(1);
    engine.Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    LogCapture capture;
    SceneManager::LoadScene(7);
    // Index 7 lies past the two entries, so the call logs its error and requests nothing.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 1);
}

}  // namespace

namespace {
// The values are chosen to expose a lookup by position: "High" is second in the list, at index 1,
// which is the value of Low.
enum class Valued { Low = 1, High = 5 };
struct WithValued : public Behaviour {
    Valued level = Valued::Low;
};
}  // namespace
REGISTER_ENUM_VALUES(Valued, {"Low", 1}, {"High", 5});
REGISTER_COMPONENT(WithValued, Behaviour) {
    FIELDS(level);
}

namespace {
TEST(EnumValues, NamesMapToTheirOwnValues) {
    Engine engine;
    auto roots = SceneLoader::LoadSceneJson(
        json::parse(
            R"({"objects": [{"name": "E", "components": [{"type": "WithValued", "fields": {"level": "High"}}]}]})"),
        "enum");
    auto* c = roots[0]->GetComponent<WithValued>();
    EXPECT_EQ(c->level, Valued::High);
    EXPECT_EQ(ReadFieldAsJson(c, "level"), json("High"));
}
}  // namespace

namespace {
struct WithKey : public Behaviour {
    KeyCode key = KeyCode::None;
};
}  // namespace
REGISTER_COMPONENT(WithKey, Behaviour) {
    FIELDS(key);
}

namespace {
TEST(EnumValues, KeyCodesByNameKeepTheirCodes) {
    Engine engine;
    auto roots = SceneLoader::LoadSceneJson(
        json::parse(
            R"({"objects": [{"name": "K", "components": [{"type": "WithKey", "fields": {"key": "E"}}]}]})"),
        "keys");
    // Compares the stored number, so a name table that handed out positions instead of key codes
    // would fail here.
    EXPECT_EQ(static_cast<int>(roots[0]->GetComponent<WithKey>()->key), 101);
}
}  // namespace

namespace {
TEST(SceneStructure, EntriesOfTheWrongKindAreErrorsAndTheRestLoads) {
    Engine engine;
    LogCapture capture;
    // Each object carries one entry of the wrong kind; none may stop the file.
    auto roots = SceneLoader::LoadSceneJson(json::parse(R"({"objects": [
        {"name": 5},
        {"name": "Tagged", "tag": 3, "layer": 4294967300},
        {"name": "Switched", "active": "yes", "components": [{"type": "Sample", "enabled": 1}]},
        {"name": "Parent", "children": {"name": "not a list"}},
        {"prefab": 12, "overrides": [{"path": 3, "type": 4}]},
        {"name": "Fielded", "components": [{"type": "Sample", "fields": [1, 2]}]}],
      "generators": [{"name": 1}, "x", {"name": "none", "params": 3}]})"),
                                            "kinds.json");
    // Even the entry whose prefab is a number yields an object, so the roots keep their places in
    // the file.
    ASSERT_EQ(roots.size(), 6u);
    EXPECT_EQ(roots[0]->name(), "GameObject");
    // 4294967300 is 2^32 + 4; cut down to 32 bits it would pass as layer 4.
    EXPECT_EQ(roots[1]->layer(), 0) << "a layer past 31 is not wrapped into range";
    // The text "yes" is not converted to a boolean; the object stays active, as by default.
    EXPECT_TRUE(roots[2]->activeSelf());
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 0u);
    // name, tag, layer, enabled, active, children, prefab, fields, override path and type, three generators
    EXPECT_EQ(capture.Count(LogSeverity::Error), 13u);
    // Each message has to start with the file's label. Searching backwards from position 0 can
    // only match at the very start, so the result is 0 or npos.
    for (const auto& m : capture.messages()) {
        EXPECT_EQ(m.text.rfind("kinds.json: ", 0), 0u) << m.text;
    }
}

TEST(SceneStructure, ChildrenNestedPastTheLimitAreLeftOutWithOneError) {
    Engine engine;
    // Well past the limit, yet shallow enough that copying the document in the test
    // itself fits the stack of a sanitizer build.
    constexpr int kLevels = 400;
    json node = {{"name", "Leaf"}};
    // Builds the tree from the inside out: each round wraps the node so far as the only child of a
    // new one. Moving it avoids copying a tree that grows deeper every round.
    for (int i = 0; i < kLevels; ++i) {
        json children = json::array();
        children.push_back(std::move(node));
        node = json::object();
        node["name"] = "Level";
        node["children"] = std::move(children);
    }
    LogCapture capture;
    auto roots = SceneLoader::LoadSceneJson({{"objects", json::array({node})}}, "deep.json");
    ASSERT_EQ(roots.size(), 1u);
    // The branch is cut off once at the limit, so the levels below it cause no errors of their
    // own.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 1u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "nested deeper than"));
}

TEST(SceneStructure, ADamagedFileListsFiftyProblemsThenCountsTheRest) {
    Engine engine;
    json objects = json::array();
    for (int i = 0; i < 80; ++i) objects.push_back({{"name", "Crate"}, {"tag", i}});
    LogCapture capture;
    SceneLoader::LoadSceneJson({{"objects", objects}}, "damaged.json");
    // Each of the 80 objects has a number as its tag, giving 80 problems: 50 are listed and one
    // closing line counts the other 30.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 51u);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "damaged.json: 30 more problems not listed"));
}
}  // namespace
