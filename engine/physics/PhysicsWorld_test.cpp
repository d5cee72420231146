#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/LogCapture.h"

// Counts every physics callback it receives, by kind and other object's name.
class ContactLog : public Behaviour {
  public:
    std::map<std::string, int> count;
    std::map<std::string, int> enteredBy;  // trigger enters, by the other collider's object
    Collision lastCollision;
    bool destroyOtherOnEnter = false;
    bool deactivateSelfOnEnter = false;

    void OnTriggerEnter(Collider& other) override {
        ++enteredBy[other.gameObject()->name()];
        Note("TriggerEnter", other);
    }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        lastCollision = c;
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }

  private:
    void Note(const std::string& kind, Collider& other) {
        ++count[kind];
        if (kind.find("Enter") == std::string::npos) return;
        if (destroyOtherOnEnter) Object::Destroy(other.gameObject());
        if (deactivateSelfOnEnter) gameObject()->SetActive(false);
    }
};

REGISTER_COMPONENT(ContactLog, Behaviour) {}

// Hears every callback through the overrides of its base class.
class InheritedContactLog : public ContactLog {};

REGISTER_COMPONENT(InheritedContactLog, ContactLog) {}

// Overrides one callback only.
class EnterCounter : public Behaviour {
  public:
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

REGISTER_COMPONENT(EnterCounter, Behaviour) {}

namespace {

EngineOptions OneStepPerFrame() {
    EngineOptions o;
    o.simulatedFps = 50.0f;
    return o;
}

GameObject* MakeBox(const char* name, const Vector3& at, const Vector3& size, bool trigger) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return go;
}

Rigidbody* Floating(GameObject* go, bool kinematic = false) {
    auto* body = go->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->isKinematic = kinematic;
    return body;
}

// A static trigger volume and a body that is moved through it, one unit a step.
class TriggerPass : public ::testing::Test {
  protected:
    Engine engine{OneStepPerFrame()};
};

TEST_F(TriggerPass, EnterStayEveryStepThenExit) {
    GameObject* zone = MakeBox("Zone", {0, 0, 0}, {3, 3, 3}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* mover = MakeBox("Mover", {-5, 0, 0}, {1, 1, 1}, false);
    Rigidbody* body = Floating(mover);
    auto* moverLog = mover->AddComponent<ContactLog>();
    engine.Step(1);
    body->SetVelocity({25, 0, 0});  // half a unit a step
    engine.Step(40);
    EXPECT_EQ(zoneLog->count["TriggerEnter"], 1);
    EXPECT_EQ(zoneLog->count["TriggerExit"], 1);
    // Inside while its centre is within 2 units of the zone centre: 4 units at 0.5 per step.
    EXPECT_NEAR(zoneLog->count["TriggerStay"], 7, 1);
    EXPECT_EQ(moverLog->count["TriggerEnter"], 1);
    EXPECT_EQ(moverLog->count["TriggerExit"], 1);
    EXPECT_EQ(zoneLog->count["CollisionEnter"], 0);
}

// The world calls only the classes that override a callback: one that inherits its overrides still hears
// every event, and one beside it that overrides a single callback hears that one.
TEST_F(TriggerPass, ListenersByInheritedOverridesHearEveryEvent) {
    GameObject* zone = MakeBox("Zone", {0, 0, 0}, {3, 3, 3}, true);
    auto* inherited = zone->AddComponent<InheritedContactLog>();
    auto* enters = zone->AddComponent<EnterCounter>();
    GameObject* mover = MakeBox("Mover", {-5, 0, 0}, {1, 1, 1}, false);
    Rigidbody* body = Floating(mover);
    engine.Step(1);
    body->SetVelocity({25, 0, 0});
    engine.Step(40);
    EXPECT_EQ(inherited->count["TriggerEnter"], 1);
    EXPECT_NEAR(inherited->count["TriggerStay"], 7, 1);
    EXPECT_EQ(inherited->count["TriggerExit"], 1);
    EXPECT_EQ(enters->enters, 1);
}

struct TriggerLayout {
    const char* label;
    bool triggerOnChildOfBody;  // else the trigger stands alone and the other side has the body
    bool kinematic;
    bool moveByScript;  // move the trigger's transform instead of the body
};

TEST(TriggerLayouts, EveryLayoutReportsEnterAndExit) {
    const TriggerLayout layouts[] = {
        {"child trigger of a dynamic body", true, false, false},
        {"child trigger of a kinematic body", true, true, false},
        {"static trigger moved by script over a static collider", false, false, true},
        {"static trigger against a kinematic body", false, true, false},
    };
    for (const TriggerLayout& l : layouts) {
        Engine engine(OneStepPerFrame());
        GameObject* target = MakeBox("Target", {0, 0, 0}, {1, 1, 1}, false);
        GameObject* carrier = GameObject::Create("Carrier");
        carrier->transform()->SetPosition({-6, 0, 0});
        GameObject* sensor = MakeBox("Sensor", {-6, 0, 0}, {1, 1, 1}, true);
        if (l.triggerOnChildOfBody) sensor->transform()->SetParent(carrier->transform(), true);
        auto* sensorLog = sensor->AddComponent<ContactLog>();
        auto* carrierLog = carrier->AddComponent<ContactLog>();
        Rigidbody* body = nullptr;
        if (l.triggerOnChildOfBody)
            body = Floating(carrier, l.kinematic);
        else if (!l.moveByScript)
            body = Floating(target, l.kinematic);
        engine.Step(1);
        for (int i = 0; i < 24; ++i) {
            Transform* moved = l.triggerOnChildOfBody ? carrier->transform() : sensor->transform();
            if (l.triggerOnChildOfBody && !l.kinematic)
                body->SetVelocity({25, 0, 0});
            else
                moved->SetPosition(moved->position() + Vector3(0.5f, 0, 0));
            engine.Step(1);
        }
        EXPECT_EQ(sensorLog->count["TriggerEnter"], 1) << l.label;
        EXPECT_EQ(sensorLog->count["TriggerExit"], 1) << l.label;
        EXPECT_GT(sensorLog->count["TriggerStay"], 1) << l.label;
        // The body's object hears its child trigger too.
        EXPECT_EQ(carrierLog->count["TriggerEnter"], l.triggerOnChildOfBody ? 1 : 0) << l.label;
    }
}

// A trigger that keeps touching a block while the hierarchy above it changes: its events reach the body
// it belongs to now, not the one it belonged to when the touching began.
struct Regrouping {
    const char* label;
    bool startUnderBody;  // the first parent carries a kinematic body
    void (*change)(GameObject* sensor, GameObject* first, GameObject* second);
    bool secondHearsAfter;
};

TEST(TriggerRegrouping, EventsFollowTheBodyTheTriggerBelongsToNow) {
    const Regrouping rows[] = {
        {"moved under another body", true,
         [](GameObject* sensor, GameObject*, GameObject* second) {
             Floating(second, true);
             sensor->transform()->SetParent(second->transform(), true);
         },
         true},
        {"a body added to its parent", false,
         [](GameObject*, GameObject*, GameObject* second) { Floating(second, true); }, true},
        {"its body destroyed", true,
         [](GameObject*, GameObject* first, GameObject*) {
             Object::Destroy(first->GetComponent<Rigidbody>());
         },
         false},
    };
    for (const Regrouping& row : rows) {
        Engine engine(OneStepPerFrame());
        MakeBox("Block", {0, 0, 0}, {2, 2, 2}, false);
        GameObject* first = GameObject::Create("First");
        GameObject* second = GameObject::Create("Second");
        GameObject* sensor = MakeBox("Sensor", {0, 1.5f, 0}, {1, 1, 1}, true);
        sensor->transform()->SetParent((row.startUnderBody ? first : second)->transform(), true);
        if (row.startUnderBody) Floating(first, true);
        auto* firstLog = first->AddComponent<ContactLog>();
        auto* secondLog = second->AddComponent<ContactLog>();
        auto* sensorLog = sensor->AddComponent<ContactLog>();
        engine.Step(3);
        ASSERT_GT(sensorLog->count["TriggerStay"], 0) << row.label;
        EXPECT_EQ(firstLog->count["TriggerStay"] > 0, row.startUnderBody) << row.label;
        engine.Step(1);  // a destroy lands at the end of the frame that asked for it
        row.change(sensor, first, second);
        engine.Step(1);
        const int firstBefore = firstLog->count["TriggerStay"];
        const int secondBefore = secondLog->count["TriggerStay"];
        const int sensorBefore = sensorLog->count["TriggerStay"];
        engine.Step(5);
        EXPECT_GT(sensorLog->count["TriggerStay"], sensorBefore) << row.label;
        EXPECT_EQ(firstLog->count["TriggerStay"], firstBefore) << row.label;
        EXPECT_EQ(secondLog->count["TriggerStay"] > secondBefore, row.secondHearsAfter) << row.label;
    }
}

TEST_F(TriggerPass, ColliderEnabledInsideATriggerEntersAgain) {
    GameObject* zone = MakeBox("Zone", {0, 0, 0}, {3, 3, 3}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* inside = MakeBox("Inside", {0, 0, 0}, {1, 1, 1}, false);
    Floating(inside, true);
    engine.Step(3);
    EXPECT_EQ(zoneLog->count["TriggerEnter"], 1);
    inside->SetActive(false);
    engine.Step(3);
    EXPECT_EQ(zoneLog->count["TriggerExit"], 0);
    inside->SetActive(true);
    engine.Step(3);
    EXPECT_EQ(zoneLog->count["TriggerEnter"], 2);
}

int Manifolds() {
    return PhysicsWorld::current()->bulletWorld().getDispatcher()->getNumManifolds();
}

int BroadphasePairs() {
    return PhysicsWorld::current()->bulletWorld().getPairCache()->getNumOverlappingPairs();
}

// A trigger pair with no listener on either side is not worked out on each step; a listener that joins
// hears it enter on the next one, and one that leaves stops the work again. (A sphere, as Bullet works
// out the pairs that are not boxes alone.)
TEST_F(TriggerPass, APairNoOneHearsCostsNothingUntilAListenerJoins) {
    GameObject* zone = GameObject::Create("Zone");
    auto* sphere = zone->AddComponent<SphereCollider>();
    sphere->radius = 1.5f;
    sphere->isTrigger = true;
    GameObject* inside = MakeBox("Inside", {0, 0, 0}, {1, 1, 1}, false);
    Floating(inside, true);
    engine.Step(3);
    EXPECT_EQ(BroadphasePairs(), 1);
    EXPECT_EQ(Manifolds(), 0);
    auto* log = inside->AddComponent<ContactLog>();
    engine.Step(2);
    EXPECT_EQ(log->count["TriggerEnter"], 1);
    EXPECT_EQ(log->count["TriggerStay"], 1);
    EXPECT_EQ(Manifolds(), 1);
    Object::Destroy(log);
    engine.Step(2);
    EXPECT_EQ(Manifolds(), 0);
    auto* zoneLog = zone->AddComponent<EnterCounter>();
    engine.Step(2);
    EXPECT_EQ(zoneLog->enters, 1);
}

// A body with no solid collider touches nothing. Moved while empty, it is found where it stands once a
// collider joins it.
TEST_F(TriggerPass, ABodyWithNoColliderPairsWithNothingUntilOneJoins) {
    GameObject* zone = MakeBox("Zone", {0, 0, 0}, {3, 3, 3}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* carrier = GameObject::Create("Carrier");
    carrier->transform()->SetPosition({-10, 0, 0});
    Floating(carrier, true);
    engine.Step(1);
    carrier->transform()->SetPosition({0, 0, 0});
    engine.Step(2);
    EXPECT_EQ(BroadphasePairs(), 0);
    carrier->AddComponent<BoxCollider>()->size = Vector3(1, 1, 1);
    engine.Step(2);
    EXPECT_EQ(zoneLog->count["TriggerEnter"], 1);
    EXPECT_EQ(BroadphasePairs(), 1);
}

TEST_F(TriggerPass, TriggerFlagSwitchedAtRunTime) {
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20}, false);
    GameObject* ball = MakeBox("Ball", {0, 2, 0}, {1, 1, 1}, false);
    ball->AddComponent<Rigidbody>();
    engine.Step(60);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    ground->GetComponent<BoxCollider>()->isTrigger = true;
    engine.Step(30);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST(CollisionEvents, ReportRelativeVelocityContactsAndImpulse) {
    Engine engine(OneStepPerFrame());
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20}, false);
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* ball = MakeBox("Ball", {0, 5, 0}, {1, 1, 1}, false);
    ball->AddComponent<Rigidbody>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    engine.Step(80);
    EXPECT_EQ(ballLog->count["CollisionEnter"], 1);
    EXPECT_EQ(groundLog->count["CollisionEnter"], 1);
    EXPECT_GT(ballLog->count["CollisionStay"], 10);
    const Collision& c = ballLog->lastCollision;
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_EQ(c.rigidbody, nullptr);
    // Fell 4.5 units: about sqrt(2 g h) = 9.4 m/s at impact.
    EXPECT_NEAR(c.relativeVelocity.magnitude(), 9.4f, 0.6f);
    ASSERT_FALSE(c.contacts.empty());
    EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(c.contacts[0].thisCollider, ball->GetComponent<BoxCollider>());
    EXPECT_GT(c.impulse.magnitude(), 0.0f);
    EXPECT_NEAR(groundLog->lastCollision.contacts[0].normal.y, -1.0f, 1e-3f);
    ball->transform()->SetPosition({0, 5, 0});
    engine.Step(2);
    EXPECT_EQ(ballLog->count["CollisionExit"], 1);
}

TEST(CollisionEvents, KinematicBodyHitByDynamicBodyIsReported) {
    Engine engine(OneStepPerFrame());
    GameObject* parked = MakeBox("Parked", {0, 0, 0}, {2, 2, 2}, false);
    Floating(parked, true);
    auto* parkedLog = parked->AddComponent<ContactLog>();
    GameObject* driven = MakeBox("Driven", {-5, 0, 0}, {1, 1, 1}, false);
    Rigidbody* body = Floating(driven);
    engine.Step(1);
    body->SetVelocity({10, 0, 0});
    engine.Step(30);
    EXPECT_EQ(parkedLog->count["CollisionEnter"], 1);
}

TEST(CollisionEvents, DestroyAndDeactivateDuringDispatchAreSafe) {
    Engine engine(OneStepPerFrame());
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20}, false);
    auto* groundLog = ground->AddComponent<ContactLog>();
    groundLog->destroyOtherOnEnter = true;
    std::vector<GameObject*> balls;
    for (int i = 0; i < 3; ++i) {
        GameObject* b = MakeBox("Ball", {static_cast<float>(i * 2), 1, 0}, {1, 1, 1}, false);
        b->AddComponent<Rigidbody>();
        b->AddComponent<ContactLog>()->deactivateSelfOnEnter = true;
        balls.push_back(b);
    }
    engine.Step(60);
    EXPECT_EQ(groundLog->count["CollisionEnter"], 3);
    EXPECT_EQ(Object::FindObjectsOfType<Rigidbody>(true).size(), 0u);
}

struct FilterCase {
    const char* label;
    bool ignoreLayers, ignorePair, toggleActive;
    bool collides;
};

TEST(CollisionFiltering, LayerMatrixAndIgnoredPairsSuppressContactsAndTriggers) {
    const FilterCase cases[] = {
        {"plain", false, false, false, true},
        {"layers ignored", true, false, false, false},
        {"pair ignored", false, true, false, false},
        {"pair ignored, then deactivated and reactivated", false, true, true, false},
    };
    for (const FilterCase& c : cases) {
        Engine engine(OneStepPerFrame());
        GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20}, false);
        ground->SetLayer(11);
        GameObject* zone = MakeBox("Zone", {0, 1, 0}, {3, 1, 3}, true);
        zone->SetLayer(11);
        auto* zoneLog = zone->AddComponent<ContactLog>();
        GameObject* ball = MakeBox("Ball", {0, 3, 0}, {1, 1, 1}, false);
        ball->SetLayer(12);
        ball->AddComponent<Rigidbody>();
        if (c.ignoreLayers) Physics::IgnoreLayerCollision(11, 12);
        if (c.ignorePair) {
            Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>());
            Physics::IgnoreCollision(ball->GetComponent<Collider>(), zone->GetComponent<Collider>());
        }
        if (c.toggleActive) {
            ball->SetActive(false);
            engine.Step(1);
            ball->SetActive(true);
        }
        engine.Step(60);
        bool restedOnGround = ball->transform()->position().y > 0.3f;
        EXPECT_EQ(restedOnGround, c.collides) << c.label;
        EXPECT_EQ(zoneLog->count["TriggerEnter"] > 0, c.collides) << c.label;
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(12, 11), c.ignoreLayers) << c.label;
    }
}

TEST(CollisionFiltering, IgnoringAPairThatTouchesLetsItGo) {
    Engine engine(OneStepPerFrame());
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20}, false);
    GameObject* ball = MakeBox("Ball", {0, 1, 0}, {1, 1, 1}, false);
    ball->AddComponent<Rigidbody>();
    engine.Step(40);
    ASSERT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    Physics::IgnoreCollision(ball->GetComponent<Collider>(), ground->GetComponent<Collider>());
    EXPECT_TRUE(
        Physics::GetIgnoreCollision(ground->GetComponent<Collider>(), ball->GetComponent<Collider>()));
    engine.Step(30);
    EXPECT_LT(ball->transform()->position().y, -1.0f);
}

TEST(TriggerPair, BoxAndSphereOnOneObjectGiveSeparateEvents) {
    Engine engine(OneStepPerFrame());
    GameObject* detector = MakeBox("Detector", {0, 0, 0}, {1, 1, 1}, true);
    auto* sphere = detector->AddComponent<SphereCollider>();
    sphere->radius = 3.0f;
    sphere->isTrigger = true;
    auto* log = detector->AddComponent<ContactLog>();
    GameObject* car = MakeBox("Car", {0, 0, 0}, {1, 1, 1}, false);
    Floating(car, true);
    engine.Step(2);
    EXPECT_EQ(log->count["TriggerEnter"], 2);
}

// Boxes whose bounds overlap but which themselves do not, and boxes that just overlap: a trigger of boxes
// hears only the second, and hears it leave.
struct BoxMeeting {
    const char* label;
    Vector3 zoneSize;
    Quaternion zoneTurn;
    Vector3 otherAt, otherSize;
    Quaternion otherTurn;
    bool meet;
};

// A thin bar lying across the zone's top edge along x = y, turned about its length so that neither box's
// faces part them: only the cross of the edge and the bar does, once the bar is more than 0.14 off.
Quaternion BarAcrossTheEdge() {
    // The bar's length turns onto x = -y, its two sides onto (1, 1, ±1.41): each half-way to the diagonal.
    return Quaternion::AngleAxis(90, Vector3(1, 1, 0).normalized());
}

Vector3 BarOffTheEdge(float d) {
    return Vector3(0.5f, 0.5f, 0) + Vector3(1, 1, 0).normalized() * d;
}

TEST(TriggerBoxes, OnlyBoxesThatOverlapMeet) {
    const Quaternion turned = Quaternion::Euler(0, 45, 0);
    const BoxMeeting rows[] = {
        // The turned zone's faces lie 1.13 from the corner nearest them.
        {"a corner beside a turned zone",
         {2, 2, 2},
         turned,
         {1.3f, 0, 1.3f},
         {1, 1, 1},
         Quaternion::identity,
         false},
        {"a corner inside a turned zone",
         {2, 2, 2},
         turned,
         {1, 0, 1},
         {1, 1, 1},
         Quaternion::identity,
         true},
        {"a bar over the edge",
         {1, 1, 1},
         Quaternion::identity,
         BarOffTheEdge(0.3f),
         {0.2f, 0.2f, 4},
         BarAcrossTheEdge(),
         false},
        {"a bar through the edge",
         {1, 1, 1},
         Quaternion::identity,
         BarOffTheEdge(0.05f),
         {0.2f, 0.2f, 4},
         BarAcrossTheEdge(),
         true},
    };
    for (const BoxMeeting& row : rows) {
        Engine engine(OneStepPerFrame());
        GameObject* zone = MakeBox("Zone", {0, 0, 0}, row.zoneSize, true);
        zone->transform()->SetRotation(row.zoneTurn);
        auto* log = zone->AddComponent<ContactLog>();
        GameObject* other = MakeBox("Other", row.otherAt, row.otherSize, false);
        other->transform()->SetRotation(row.otherTurn);
        Floating(other, true);
        engine.Step(2);
        EXPECT_EQ(log->count["TriggerEnter"], row.meet ? 1 : 0) << row.label;
        EXPECT_EQ(log->count["TriggerStay"], row.meet ? 1 : 0) << row.label;
        other->transform()->SetPosition({10, 0, 0});
        engine.Step(2);
        EXPECT_EQ(log->count["TriggerExit"], row.meet ? 1 : 0) << row.label;
    }
}

// A trigger over one box of a body made of several hears that box alone.
TEST(TriggerBoxes, ABodyOfBoxesIsHeardBoxByBox) {
    Engine engine(OneStepPerFrame());
    GameObject* zone = MakeBox("Zone", {2, 0, 0}, {1, 1, 1}, true);
    auto* log = zone->AddComponent<ContactLog>();
    GameObject* truck = GameObject::Create("Truck");
    Floating(truck, true);
    GameObject* cab = MakeBox("Cab", {-2, 0, 0}, {1, 1, 1}, false);
    GameObject* bed = MakeBox("Bed", {2, 0, 0}, {1, 1, 1}, false);
    cab->transform()->SetParent(truck->transform(), true);
    bed->transform()->SetParent(truck->transform(), true);
    engine.Step(2);
    EXPECT_EQ(log->count["TriggerEnter"], 1);
    EXPECT_EQ(log->enteredBy["Bed"], 1);
    EXPECT_EQ(log->enteredBy["Cab"], 0);
    truck->transform()->SetPosition({-4, 0, 0});  // both boxes clear of the zone
    engine.Step(2);
    EXPECT_EQ(log->count["TriggerExit"], 1);
    truck->transform()->SetPosition({4, 0, 0});  // the cab over the zone, the bed past it
    engine.Step(2);
    EXPECT_EQ(log->enteredBy["Cab"], 1);
    EXPECT_EQ(log->enteredBy["Bed"], 1);
}

// A collider joining a moving body becomes part of its compound where it sits; the
// automatic centre of mass moves, the body itself does not.
TEST(BodyCompound, AColliderJoiningAMovingBodyIsSolidWhereItSits) {
    Engine engine(OneStepPerFrame());
    GameObject* raft = MakeBox("Raft", {0, 5, 0}, {1, 1, 1}, false);
    auto* body = raft->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->angularDrag = 0.0f;
    engine.Step(2);
    body->SetVelocity({1, 0, 0});
    engine.Step(1);
    GameObject* pontoon = MakeBox("Pontoon", {0, 0, 0}, {1, 1, 1}, false);
    pontoon->transform()->SetParent(raft->transform(), false);
    pontoon->transform()->SetLocalPosition({2, 0, 0});
    Vector3 before = raft->transform()->position();
    engine.Step(1);
    const float step = Time::fixedDeltaTime();
    EXPECT_NEAR(raft->transform()->position().x, before.x + step, 1e-3f);
    EXPECT_NEAR(raft->transform()->position().y, 5.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-3f);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(body->centerOfMass().x, 1.0f, 1e-3f);  // halfway between two equal boxes
    ASSERT_EQ(body->members().size(), 2u);
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast(pontoon->transform()->position() + Vector3(0, 5, 0), Vector3::down, hit, 10));
    EXPECT_EQ(hit.collider, pontoon->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody(), body);
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
}

// Most colliders stand still for the whole game; what changes on one that stands still must
// still reach the physics before the next query or step.
class StandingCollider : public ::testing::Test {
  protected:
    Engine engine{OneStepPerFrame()};
    GameObject* post = MakeBox("Post", {0, 0, 0}, {1, 1, 1}, false);

    // Height of the first thing a ray straight down at `x` meets, or -100 when it meets nothing.
    static float TopAt(float x) {
        RaycastHit hit;
        return Physics::Raycast({x, 20, 0}, Vector3::down, hit, 40) ? hit.point.y : -100.0f;
    }
};

TEST_F(StandingCollider, ASizeChangedInPlaceIsSeenAfterTheNextStep) {
    engine.Step(3);
    ASSERT_NEAR(TopAt(0), 0.5f, 1e-3f);
    post->GetComponent<BoxCollider>()->size = {4, 3, 4};
    engine.Step(1);
    EXPECT_NEAR(TopAt(0), 1.5f, 1e-3f);
    EXPECT_NEAR(TopAt(1.5f), 1.5f, 1e-3f);
}

TEST_F(StandingCollider, ATriggerFlagSetInPlaceLetsRaysThrough) {
    engine.Step(3);
    Physics::SetQueriesHitTriggers(false);
    post->GetComponent<BoxCollider>()->isTrigger = true;
    EXPECT_EQ(TopAt(0), -100.0f);
}

TEST_F(StandingCollider, ABodyAddedAboveItTakesItAlongAndItsRemovalLeavesItWhereItFell) {
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({0, 10, 0});
    post->transform()->SetParent(cart->transform(), true);
    engine.Step(3);
    ASSERT_NEAR(TopAt(0), 0.5f, 1e-3f);
    auto* body = cart->AddComponent<Rigidbody>();
    engine.Step(25);  // half a second of falling
    EXPECT_LT(post->transform()->position().y, -0.5f);
    EXPECT_NEAR(TopAt(0), post->transform()->position().y + 0.5f, 1e-2f);
    Object::Destroy(body);
    engine.Step(1);  // the body leaves at the end of this frame
    const float fallen = post->transform()->position().y;
    engine.Step(10);
    EXPECT_NEAR(post->transform()->position().y, fallen, 1e-4f);
    EXPECT_NEAR(TopAt(0), fallen + 0.5f, 1e-3f);
}

}  // namespace

// A scene's physics settings: good values apply, a bad one is one error naming the
// scene file and the field, and leaves that setting as it was.
struct PhysicsSettingsCase {
    const char* name;
    const char* settings;
    Vector3 gravity;
    bool layers8and9Collide;
    const char* error;  // part of the one error expected, or "" for none
};

void PrintTo(const PhysicsSettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsSettingsTest : public ::testing::TestWithParam<PhysicsSettingsCase> {};

TEST_P(PhysicsSettingsTest, GoodValuesApplyAndBadOnesAreOneErrorEach) {
    const auto& c = GetParam();
    Engine engine;
    Scene scene;
    scene.name = "street";
    scene.path = "content/scenes/street.json";
    scene.settingsFile = std::make_shared<const nlohmann::json>(
        nlohmann::json{{"physics", nlohmann::json::parse(c.settings)}});
    LogCapture log;
    engine.GetModule<PhysicsWorld>()->SceneLoaded(scene);
    EXPECT_EQ(Physics::gravity(), c.gravity);
    EXPECT_EQ(!Physics::GetIgnoreLayerCollision(8, 9), c.layers8and9Collide);
    std::vector<std::string> errors;
    for (const auto& m : log.messages())
        if (m.severity == LogSeverity::Error) errors.push_back(m.text);
    if (std::string(c.error).empty()) {
        EXPECT_TRUE(errors.empty());
    } else {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("content/scenes/street.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
}

const Vector3 kEarth(0, -9.81f, 0);

INSTANTIATE_TEST_SUITE_P(
    Table, PhysicsSettingsTest,
    ::testing::Values(
        PhysicsSettingsCase{"AllGood", R"({"gravity": [0, -3, 0], "ignoreLayerPairs": [[8, 9]]})",
                            Vector3(0, -3, 0), false, ""},
        PhysicsSettingsCase{"GravityNotAVector", R"({"gravity": "down"})", kEarth, true, "gravity"},
        PhysicsSettingsCase{"GravityTooShort", R"({"gravity": [0, -3]})", kEarth, true, "gravity"},
        PhysicsSettingsCase{"LayerOutOfRange", R"({"ignoreLayerPairs": [[8, 900]]})", kEarth, true,
                            "ignoreLayerPairs"},
        PhysicsSettingsCase{"LayerAFraction", R"({"ignoreLayerPairs": [[8.5, 9]]})", kEarth, true,
                            "ignoreLayerPairs"},
        PhysicsSettingsCase{"PairsNotAList", R"({"ignoreLayerPairs": 7})", kEarth, true, "ignoreLayerPairs"},
        PhysicsSettingsCase{"TriggersNotABool", R"({"queriesHitTriggers": "yes"})", kEarth, true,
                            "queriesHitTriggers"},
        PhysicsSettingsCase{"SectionNotAnObject", R"([1, 2])", kEarth, true, "settings.physics"}),
    [](const auto& info) { return std::string(info.param.name); });
