/*
 * Checks copying, references, messages and look-ups of game objects against a running engine. Two
 * small components serve as probes: Linker holds references and notes its start-up calls, while
 * Receiver counts messages and keeps the last argument of each kind. Both are registered, which
 * gives the engine their fields and methods by name. Each test builds its own Engine before it
 * creates objects, and frames pass only when it calls Step.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/LogCapture.h"

namespace {

// The references, list and speed are registered fields and travel with a copy. The two start-up
// records are not registered, so in a copy they show only what happened to that copy.
class Linker : public Behaviour {
  public:
    Ref<GameObject> target;
    Ref<Linker> peer;
    std::vector<Ref<GameObject>> list;
    float speed = 1.0f;
    int awakeCount = 0;
    bool enabledAtInstantiate = false;
    void Awake() override { ++awakeCount; }
    void OnEnable() override { enabledAtInstantiate = true; }
};

// Each handler adds one to calls, so a test can tell a message that never arrived from one
// delivered twice.
class Receiver : public Behaviour {
  public:
    int calls = 0;
    int lastInt = 0;
    float lastFloat = 0;
    std::string lastText;
    Vector3 lastVector;
    bool lastFlag = false;
    GameObject* lastObject = nullptr;
    void Hit() { ++calls; }
    void TakeInt(int v) { ++calls, lastInt = v; }
    void TakeFloat(float v) { ++calls, lastFloat = v; }
    void TakeText(std::string v) { ++calls, lastText = v; }
    void TakeVector(Vector3 v) { ++calls, lastVector = v; }
    void TakeFlag(bool v) { ++calls, lastFlag = v; }
    void TakeObject(GameObject* v) { ++calls, lastObject = v; }
};

}  // namespace

REGISTER_COMPONENT(Linker, Behaviour) {
    // awakeCount stays off this list: if it were copied, the clone in the first test would start
    // at 1 and reach 2 after its own Awake.
    FIELDS(target, peer, list, speed);
}

REGISTER_COMPONENT(Receiver, Behaviour) {
    // SendMessage and its relatives find handlers by these names, so the strings in the tests must
    // match them exactly.
    METHODS(Hit, TakeInt, TakeFloat, TakeText, TakeVector, TakeFlag, TakeObject);
}

namespace {

TEST(Instantiate, CopiesHierarchyAndRemapsInnerReferences) {
    Engine engine;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    auto* a = root->AddComponent<Linker>();
    auto* b = child->AddComponent<Linker>();
    a->target = child;
    a->peer = b;
    // One entry inside the copied tree and one outside it, so a single list shows both remapping
    // and leaving alone.
    a->list = {Ref<GameObject>(child), Ref<GameObject>(outside)};
    a->speed = 4.5f;
    b->target = outside;

    GameObject* copy = Object::Instantiate(root, Vector3(1, 2, 3), Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    auto* ca = copy->GetComponent<Linker>();
    // The child is reached through the copy's own transform, so the checks below compare against
    // the cloned child and not the original.
    GameObject* copyChild = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(ca->target.get(), copyChild);
    EXPECT_EQ(ca->peer.get(), copyChild->GetComponent<Linker>());
    EXPECT_EQ(ca->list[0].get(), copyChild);
    EXPECT_EQ(ca->list[1].get(), outside) << "references outside the copy stay";
    EXPECT_EQ(copyChild->GetComponent<Linker>()->target.get(), outside);
    EXPECT_FLOAT_EQ(ca->speed, 4.5f);
    // The original's Awake has run as well, so a count of 1 shows that the copy began from zero.
    EXPECT_EQ(ca->awakeCount, 1);
    EXPECT_TRUE(ca->enabledAtInstantiate) << "Awake and OnEnable run before Instantiate returns";
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
}

TEST(Instantiate, InactiveOriginalGivesInactiveCopyWithoutAwake) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<Linker>();
    // The original was active when its component was added, so its Awake is already done. The copy
    // must still start at 0 and wait for its own first activation.
    root->SetActive(false);
    GameObject* copy = Object::Instantiate(root);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Linker>()->awakeCount, 0);
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Linker>()->awakeCount, 1);
}

TEST(RefTest, FalseAfterDestroyAndShared) {
    Engine engine;
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> r1(go);
    Ref<GameObject> r2 = r1;
    // A reference to a component, here the transform, must go false together with the object that
    // owns it.
    Ref<Component> t(go->transform());
    EXPECT_TRUE(r1 == r2);
    // Takes effect at once, so the references can be checked without stepping a frame.
    Object::DestroyImmediate(go);
    EXPECT_FALSE(r1);
    EXPECT_FALSE(r2);
    EXPECT_FALSE(t);
    EXPECT_EQ(r1.get(), nullptr);
}

TEST(Messages, ReachUpAndDownTheHierarchy) {
    Engine engine;
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid");
    GameObject* leaf = GameObject::Create("Leaf");
    mid->transform()->SetParent(top->transform());
    leaf->transform()->SetParent(mid->transform());
    auto* rt = top->AddComponent<Receiver>();
    auto* rm = mid->AddComponent<Receiver>();
    auto* rl = leaf->AddComponent<Receiver>();

    leaf->SendMessageUpwards("Hit");
    // Going up from the leaf includes the leaf itself, so leaf, mid and top are each at 1.
    EXPECT_EQ(rt->calls + rm->calls + rl->calls, 3);
    top->BroadcastMessage("Hit");
    // The broadcast starts with top and reaches every level, which brings all three to 2.
    EXPECT_EQ(rl->calls, 2);
    mid->SendMessage("Hit");
    // A plain send stays on its object: mid goes to 3 while top remains at 2.
    EXPECT_EQ(rm->calls, 3);
    EXPECT_EQ(rt->calls, 2);

    rm->SetEnabled(false);
    mid->SendMessage("Hit");
    EXPECT_EQ(rm->calls, 4) << "disabled components still receive messages";
    leaf->SetActive(false);
    top->BroadcastMessage("Hit");
    // The broadcast still reaches top and mid, but the leaf keeps its count of 2.
    EXPECT_EQ(rl->calls, 2) << "inactive objects do not";
}

TEST(Messages, ArgumentsOfEachKind) {
    Engine engine;
    GameObject* go = GameObject::Create("R");
    auto* r = go->AddComponent<Receiver>();
    go->SendMessage("TakeInt", 7);
    go->SendMessage("TakeFloat", 2.5f);
    go->SendMessage("TakeText", std::string("hello"));
    go->SendMessage("TakeVector", Vector3(1, 2, 3));
    go->SendMessage("TakeFlag", true);
    // The object is sent as Ref<Object> while the handler takes GameObject*, so delivery has to
    // convert it to the parameter's type.
    go->SendMessage("TakeObject", Ref<Object>(go));
    EXPECT_EQ(r->lastInt, 7);
    EXPECT_FLOAT_EQ(r->lastFloat, 2.5f);
    EXPECT_EQ(r->lastText, "hello");
    EXPECT_EQ(r->lastVector, Vector3(1, 2, 3));
    EXPECT_TRUE(r->lastFlag);
    EXPECT_EQ(r->lastObject, go);
    // Six sends and six calls: none was lost and none reached a second handler.
    EXPECT_EQ(r->calls, 6);
}

TEST(Messages, MissingReceiverIsAnErrorOnlyWhenRequired) {
    Engine engine;
    GameObject* go = GameObject::Create("R");
    // Must exist before the sends, since it counts the errors logged while it is alive.
    LogCapture capture;
    go->SendMessage("Nobody");
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0);
    go->SendMessage("Nobody", {}, SendMessageOptions::RequireReceiver);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 1);
}

TEST(Lookups, ComponentsInChildrenAndParents) {
    Engine engine;
    GameObject* top = GameObject::Create("Top");
    GameObject* leaf = GameObject::Create("Leaf");
    leaf->transform()->SetParent(top->transform());
    auto* r = leaf->AddComponent<Receiver>();
    EXPECT_EQ(top->GetComponentInChildren<Receiver>(), r);
    EXPECT_EQ(leaf->GetComponentInParent<Receiver>(), r);
    leaf->SetActive(false);
    EXPECT_EQ(top->GetComponentInChildren<Receiver>(), nullptr);
    // Passing true finds the component on the inactive leaf, which the default search has just
    // missed.
    EXPECT_EQ(top->GetComponentInChildren<Receiver>(true), r);
    EXPECT_EQ(Object::FindObjectOfType<Receiver>(), nullptr);
    leaf->SetActive(true);
    EXPECT_EQ(Object::FindObjectOfType<Receiver>(), r);
}

// An object destroyed in the frame it was made (a second copy of a kept-alive object) must not be
// found by the look-ups that run later in that frame, nor may its children; the survivor is.
TEST(Lookups, ObjectDueToGoIsNotFound) {
    Engine engine;
    GameObject* kept = GameObject::Create("music");
    kept->SetTag("Respawn");
    kept->AddComponent<Receiver>();
    // Ends the frame in which `kept` was made, so the copy below belongs to a later one.
    engine.Step(1);
    GameObject* copy = GameObject::Create("music");
    copy->SetTag("Respawn");
    GameObject* child = GameObject::Create("Track");
    child->transform()->SetParent(copy->transform());
    auto* copyReceiver = child->AddComponent<Receiver>();
    // Only schedules the removal. The copy and its child stay valid until the frame ends, which is
    // why they can still be queried below.
    Object::Destroy(copy);
    EXPECT_TRUE(copy->isGoingAway());
    EXPECT_TRUE(child->isGoingAway());
    EXPECT_FALSE(kept->isGoingAway());
    EXPECT_EQ(GameObject::Find("music"), kept);
    EXPECT_EQ(GameObject::Find("Track"), nullptr);
    // The kept "music" has no child, so this path could only resolve through the copy that is due
    // to go.
    EXPECT_EQ(GameObject::Find("music/Track"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Respawn"), kept);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Respawn"), std::vector<GameObject*>{kept});
    // Two receivers exist at this point, and the one under the copy must not be counted.
    EXPECT_EQ(Object::FindObjectsOfType<Receiver>().size(), 1u);
    EXPECT_NE(Object::FindObjectOfType<Receiver>(), copyReceiver);
    // A child taken out before the end of the frame stays.
    GameObject* other = GameObject::Create("other");
    GameObject* rescued = GameObject::Create("rescued");
    rescued->transform()->SetParent(other->transform());
    Object::Destroy(other);
    EXPECT_EQ(GameObject::Find("rescued"), nullptr);
    // Being due to go depends on the current parents, so leaving `other` makes the object findable
    // again at once.
    rescued->transform()->SetParent(nullptr);
    EXPECT_EQ(GameObject::Find("rescued"), rescued);
    // Finishes the frame and removes `other` and `copy`; the object moved out in time has to
    // survive.
    engine.Step(1);
    EXPECT_EQ(GameObject::Find("rescued"), rescued);
    EXPECT_EQ(GameObject::Find("Track"), nullptr);
}

// A destroy with a delay leaves the object findable until it is due.
TEST(Lookups, DelayedDestroyStaysFindableUntilDue) {
    Engine engine;
    GameObject* go = GameObject::Create("Later");
    Object::Destroy(go, 1.0f);
    // 30 frames fall short of the delay, and 40 more, 70 in all, go past it.
    engine.Step(30);
    EXPECT_EQ(GameObject::Find("Later"), go);
    engine.Step(40);
    EXPECT_EQ(GameObject::Find("Later"), nullptr);
}

}  // namespace
