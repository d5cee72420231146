/*
 * Runs a real engine step by step and checks the order and number of lifecycle calls. A recording
 * component appends its object's name and the call to one shared log, which tests compare whole,
 * count entries in or filter. Other tests look at references, lookups by name or tag, and per-type
 * hook flags instead. Time moves through Step, so results depend on frame counts, not on the
 * clock.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace {

// One log for all recorders, so calls on different objects keep their relative order.
std::vector<std::string> g_log;

// Records every lifecycle call with its object's name.
class Recorder : public Behaviour {
  public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Builds entries such as "A.Awake". The owner's name is read at call time, so the object must
    // still be reachable during OnDestroy.
    void Note(const char* what) { g_log.push_back(gameObject()->name() + "." + what); }
};

// Overrides nothing per frame: must never be put on the update lists.
class Quiet : public Behaviour {};

class WorldTest : public ::testing::Test {
  protected:
    // The log outlives each fixture, so entries from an earlier test have to go before the next
    // one runs.
    void SetUp() override { g_log.clear(); }
    int Count(const std::string& entry) const {
        int n = 0;
        for (auto& e : g_log) n += e == entry;
        return n;
    }
    // Every test gets a new fixture and so its own engine. At 50 frames a second, one step is 0.02
    // s of game time.
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
};

TEST_F(WorldTest, AwakeAndEnableAtOnceThenStartBeforeTheFirstUpdate) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    engine.Step(1);
    // Start waits for the first step and comes ahead of that frame's FixedUpdate, not just its
    // Update.
    std::vector<std::string> expected{"A.Awake",       "A.OnEnable", "A.Start",
                                      "A.FixedUpdate", "A.Update",   "A.LateUpdate"};
    EXPECT_EQ(g_log, expected);
    engine.Step(1);
    EXPECT_EQ(Count("A.Start"), 1);
    EXPECT_EQ(Count("A.Update"), 2);
}

TEST_F(WorldTest, ParentSwitchReachesActiveDescendantsOnly) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    GameObject* sleeping = GameObject::Create("S");
    child->transform()->SetParent(parent->transform());
    sleeping->transform()->SetParent(parent->transform());
    // Switched off before its recorder is added, so that component never sees an active object.
    sleeping->SetActive(false);
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    sleeping->AddComponent<Recorder>();
    // Drops the setup's Awake and OnEnable entries so the exact comparisons below see the switch
    // alone.
    g_log.clear();

    parent->SetActive(false);
    // Parent comes before child; S is missing because its own switch was already off.
    EXPECT_EQ(g_log, (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
    parent->SetActive(false);  // no transition, no second disable
    EXPECT_EQ(g_log.size(), 2u);
    g_log.clear();
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"P.OnEnable", "C.OnEnable"}));
    EXPECT_FALSE(sleeping->activeInHierarchy());
    EXPECT_EQ(Count("S.Awake"), 0) << "an object that was never active is not awoken";
}

TEST_F(WorldTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    engine.Step(2);
    EXPECT_EQ(Count("A.Start"), 0);
    EXPECT_EQ(Count("A.Update"), 0);
    r->SetEnabled(true);
    // Repeats the current state, so it must not add a third OnEnable.
    r->SetEnabled(true);
    EXPECT_EQ(Count("A.OnEnable"), 2);  // first at creation, once more on re-enable
    engine.Step(1);
    EXPECT_EQ(Count("A.Start"), 1);
    // Only the step after re-enabling counts; the two disabled frames gave no updates.
    EXPECT_EQ(Count("A.Update"), 1);
}

TEST_F(WorldTest, DestroyTakesEffectAtFrameEndAndRefsGoNull) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    Ref<GameObject> ref(go);
    Ref<Recorder> comp(r);
    Object::Destroy(go);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    engine.Step(1);
    EXPECT_FALSE(ref);
    // The component's reference clears too, although only its object was destroyed.
    EXPECT_FALSE(comp);
    EXPECT_EQ(Count("A.OnDisable"), 1);
    EXPECT_EQ(Count("A.OnDestroy"), 1);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(WorldTest, DelayedDestroyWaitsGameTime) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    // 20 steps stay below the 0.5 s delay and 30 steps reach 0.6 s, so neither check hangs on the
    // exact frame.
    engine.Step(20);  // 0.4 s
    EXPECT_TRUE(ref);
    engine.Step(10);
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, ChildrenGoWithTheirParent) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>();
    Ref<GameObject> ref(child);
    // Needs no step: the child and its OnDestroy are checked straight after the call.
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Count("C.OnDestroy"), 1);
}

TEST_F(WorldTest, OnlyOverridersAreOnUpdateLists) {
    EXPECT_FALSE(TypeRegistry::Of<Quiet>().HasHook(Hook::Update));
    EXPECT_TRUE(TypeRegistry::Of<Recorder>().HasHook(Hook::Update));
    EXPECT_TRUE(TypeRegistry::Of<Recorder>().HasHook(Hook::LateUpdate));
    EXPECT_FALSE(TypeRegistry::Of<Recorder>().HasHook(Hook::OnGUI));
}

TEST_F(WorldTest, CreationOrderDrivesUpdateOrder) {
    for (const char* name : {"one", "two", "three"}) GameObject::Create(name)->AddComponent<Recorder>();
    engine.Step(1);
    std::vector<std::string> updates;
    // The dot in the suffix matters: "one.LateUpdate" ends with "Update" but not with ".Update".
    for (auto& e : g_log)
        if (e.ends_with(".Update")) updates.push_back(e);
    EXPECT_EQ(updates, (std::vector<std::string>{"one.Update", "two.Update", "three.Update"}));
}

TEST_F(WorldTest, FindSeesActiveObjectsAndPaths) {
    GameObject* root = GameObject::Create("Root");
    GameObject* arm = GameObject::Create("Arm");
    arm->transform()->SetParent(root->transform());
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->SetTag("Player");
    EXPECT_EQ(GameObject::Find("Arm"), arm);
    EXPECT_EQ(GameObject::Find("Root/Arm"), arm);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    hidden->SetActive(true);
    // The same tag now finds it, so the null above came from being inactive, not from a missing
    // tag.
    EXPECT_EQ(GameObject::FindWithTag("Player"), hidden);
}

}  // namespace
