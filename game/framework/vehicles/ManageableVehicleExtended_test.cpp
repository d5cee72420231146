// The traffic side of the manageable vehicle: the bodies equipped once, the hand-back to traffic when the
// vehicle is left, hits; and the body triggers and filters that face enemies and the character.

#include "game/framework/vehicles/ManageableVehicleExtended.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "game/city/pedestrians/IgnorePedestriansColliderAdder.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/framework/foundation/GenericEnemyBase.h"
#include "game/framework/vehicles/CarTestScene.h"
#include "game/framework/vehicles/CharacterRigidBodyController.h"
#include "game/framework/vehicles/ManageableVehicleExtendedSpecialChild.h"
#include "game/framework/vehicles/VehicleDetector.h"
#include "game/framework/vehicles/VehicleEnemyKiller.h"

// Records the requests to swap in the drivable body.
class RecordingTrafficVehicle : public GenericTrafficVehicle {
  public:
    // Zones in the order of the calls. The override does not call the base, so a request swaps
    // nothing and only leaves its entry here.
    std::vector<std::string> requests;
    void MakeItReal(std::string zone) override { requests.push_back(zone); }
};
REGISTER_COMPONENT(RecordingTrafficVehicle, GenericTrafficVehicle) {}

// Records how it was killed.
class RunOverProbe : public GenericEnemyBase {
  public:
    // The override records the call without passing it to the base, so the enemy is not really
    // killed and a second strike would show as a count of 2.
    int kills = 0;
    float strikeSpeed = 0.0f;
    bool forced = false;
    void Kill(GenericWeaponBase*, Vector3, Vector3, float speed, bool forceEnemyExplosion) override {
        ++kills;
        strikeSpeed = speed;
        forced = forceEnemyExplosion;
    }
};
REGISTER_COMPONENT(RunOverProbe, GenericEnemyBase) {}

namespace {

class TrafficVehicleLayer : public ::testing::Test {
  protected:
    // The enemy list is static and outlives a test, so entries of an earlier one are dropped
    // first.
    void SetUp() override { GenericEnemyBase::enemyList.clear(); }

    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    static GameObject* BodyWithCarBody(GameObject* root, const char* name) {
        GameObject* body = Child(root, name);
        body->AddComponent<Rigidbody>()->isKinematic = true;
        body->AddComponent<BoxCollider>()->size = {2, 1, 4};
        // This box differs from the outer one in height and center, so the trigger's measures show
        // which of the two EquipReal copied.
        auto* carBox = Child(body, "CarBody")->AddComponent<BoxCollider>();
        carBox->size = {2, 1.2f, 4};
        carBox->center = {0, 0.5f, 0};
        return body;
    }

    // A traffic vehicle that stays a runner, so that it keeps both bodies and reaches traffic when left.
    ManageableVehicleExtended* TrafficVehicle() {
        GameObject* root = GameObject::Create("TrafficCar");
        // The object stays inactive until its fields and both bodies are in place, because Start
        // looks for the bodies and rolls straight away.
        root->SetActive(false);
        traffic = root->AddComponent<RecordingTrafficVehicle>();
        auto* vehicle = root->AddComponent<ManageableVehicleExtended>();
        vehicle->isATrafficVehicle = true;
        // Together with the traffic flag this makes the roll pass, so Start returns before its
        // swap and both bodies stay active.
        vehicle->probabilityToBeARunner = 100.0f;
        BodyWithCarBody(root, "Real");
        BodyWithCarBody(root, "Impostor");
        root->SetActive(true);
        // The step lets Start run, so callers get a vehicle that is already equipped.
        engine.Step(1);
        return vehicle;
    }

    static GameObject* CarBodyOf(const Ref<Transform>& body) { return body->Find("CarBody")->gameObject(); }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    RecordingTrafficVehicle* traffic = nullptr;
};

// Start has equipped the bodies during the step in TrafficVehicle; the direct call then repeats
// the work on the same objects. The counts of one show that the guards in EquipReal and
// EquipImpostor hold.
TEST_F(TrafficVehicleLayer, StartEquipsBothBodiesOnce) {
    ManageableVehicleExtended* vehicle = TrafficVehicle();
    vehicle->StartExtended();  // a second time changes nothing
    GameObject* impostor = vehicle->Impostor->gameObject();
    GameObject* real = vehicle->Real->gameObject();
    EXPECT_EQ(vehicle->actualTrafficVehicle.get(), traffic);
    ASSERT_EQ(impostor->GetComponents<SphereCollider>().size(), 1u);
    EXPECT_TRUE(impostor->GetComponent<SphereCollider>()->isTrigger);
    EXPECT_FLOAT_EQ(impostor->GetComponent<SphereCollider>()->radius, 5.0f);
    EXPECT_EQ(impostor->GetComponents<VehicleDetector>().size(), 1u);
    auto* special = CarBodyOf(vehicle->Impostor)->GetComponent<ManageableVehicleExtendedSpecialChild>();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->actualManageableVehicleExtended.get(), vehicle);
    EXPECT_EQ(real->GetComponents<IgnorePedestriansColliderAdder>().size(), 1u);
    GameObject* realCarBody = CarBodyOf(vehicle->Real);
    EXPECT_EQ(realCarBody->GetComponents<VehicleEnemyKiller>().size(), 1u);
    // The body's own box was added first and the trigger second, and the indexes below rely on
    // that order.
    const auto boxes = realCarBody->GetComponents<BoxCollider>();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[1]->isTrigger);
    // 2 x 1.5 = 3, 1.2 x 1.5 = 1.8 and 4 x 1.5 = 6. The center is copied without scaling.
    EXPECT_EQ(boxes[1]->size, Vector3(3, 1.8f, 6)) << "one and a half times the body's box";
    EXPECT_EQ(boxes[1]->center, boxes[0]->center);
}

// Follows one vehicle through start, entering, leaving and a hit, and counts the requests after
// each. Only the last two may add one, and the zone passed to ReceiveHit has to appear at the end
// of its text.
TEST_F(TrafficVehicleLayer, LeavingTheVehicleHandsItBackToTrafficAndAHitAsksForTheRealBody) {
    ManageableVehicleExtended* vehicle = TrafficVehicle();
    EXPECT_TRUE(traffic->requests.empty()) << "start is not a hand-back";
    vehicle->SetInsideVehicle(true, "test");
    EXPECT_TRUE(traffic->requests.empty());
    vehicle->SetInsideVehicle(false, "test");
    ASSERT_EQ(traffic->requests.size(), 1u);
    EXPECT_EQ(traffic->requests[0], "ManageableVehicleExtended -> ReceiveHit A");
    vehicle->ReceiveHit(Vector3::zero, Vector3::forward, 10.0f, 1.0f, "B");
    ASSERT_EQ(traffic->requests.size(), 2u);
    EXPECT_EQ(traffic->requests[1], "ManageableVehicleExtended -> ReceiveHit in zone B");
}

// ---- enemies run over ----

struct RunOverCase {
    std::string name;
    // Without a car the killer sits on a bare object, and the speed of the case goes unused.
    bool onACar;
    float speed;  // m/s
    bool kills;
};
// Lets a failing case print its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const RunOverCase& c) {
    return os << c.name;
}

class RunOver : public TrafficVehicleLayer, public ::testing::WithParamInterface<RunOverCase> {};

// Calls the trigger handler directly, so no real overlap is needed. The speeds 0.2 and 5 lie on
// either side of the killer's limit without fixing its exact value.
TEST_P(RunOver, TheKillerTriggerKillsEnemiesUnlessItsCarIsAlmostStill) {
    const RunOverCase& c = GetParam();
    cartest::BuildGround();
    GameObject* killerObject = nullptr;
    if (c.onACar) {
        CarController* car = cartest::BuildCar();
        engine.Step(1);
        // Set after the step that starts the car, with no step before the trigger call, so physics
        // cannot change the speed in between.
        car->Rigidbody->SetVelocity(car->transform()->forward() * c.speed);
        killerObject = car->gameObject();
    } else {
        // An object without a car has no speed to judge, and the enemy is expected to die all the
        // same.
        killerObject = GameObject::Create("Body");
    }
    auto* killer = killerObject->AddComponent<VehicleEnemyKiller>();
    GameObject* enemyObject = GameObject::Create("Enemy");
    auto* enemyCollider = enemyObject->AddComponent<SphereCollider>();
    auto* enemy = enemyObject->AddComponent<RunOverProbe>();
    killer->OnTriggerEnter(*enemyCollider);
    EXPECT_EQ(enemy->kills, c.kills ? 1 : 0);
    // When nothing was killed, the probe's other fields still hold their defaults and say nothing.
    if (!c.kills) return;
    // The strike speed is a fixed 100, not the 5 m/s of the moving car.
    EXPECT_FLOAT_EQ(enemy->strikeSpeed, 100.0f);
    EXPECT_TRUE(enemy->forced);
}

INSTANTIATE_TEST_SUITE_P(Bodies, RunOver,
                         ::testing::Values(RunOverCase{"BodyWithoutCar", false, 0.0f, true},
                                           RunOverCase{"MovingCar", true, 5.0f, true},
                                           RunOverCase{"StillCar", true, 0.2f, false}),
                         [](const auto& info) { return info.param.name; });

// ---- the character's collision body against cars ----

struct FilterCase {
    std::string name;
    int touched;  // 0 the car's body box, 1 a wheel, 2 a crate that is no car
    bool ignored;
};
std::ostream& operator<<(std::ostream& os, const FilterCase& c) {
    return os << c.name;
}

class CharacterFilter : public TrafficVehicleLayer, public ::testing::WithParamInterface<FilterCase> {};

// The filter gets a hand-made collision with one of three partners, and the physics setting for
// exactly that pair is read back. The wheel case matters because it belongs to the same car as the
// ignored body box.
TEST_P(CharacterFilter, TheCharacterStopsCollidingWithAFrameworkCarButNotItsWheels) {
    cartest::BuildGround();
    CarController* car = cartest::BuildCar();
    GameObject* crate = GameObject::Create("Crate");
    // The casts give the branches the common type Collider*, which the conditional operator needs.
    // The crate gets its box only in its own case.
    Collider* touched = GetParam().touched == 0   ? static_cast<Collider*>(car->GetComponent<BoxCollider>())
                        : GetParam().touched == 1 ? static_cast<Collider*>(car->WheelColliders[0].get())
                                                  : crate->AddComponent<BoxCollider>();
    GameObject* body = GameObject::Create("CharacterRigidBody");
    auto* own = body->AddComponent<BoxCollider>();
    auto* filter = body->AddComponent<CharacterRigidBodyController>();
    Collision collision;
    // Only the touched collider is filled in; the rest of the collision keeps its defaults.
    collision.collider = touched;
    filter->OnCollisionEnter(collision);
    EXPECT_EQ(Physics::GetIgnoreCollision(own, touched), GetParam().ignored);
}

INSTANTIATE_TEST_SUITE_P(Touches, CharacterFilter,
                         ::testing::Values(FilterCase{"CarBody", 0, true}, FilterCase{"Wheel", 1, false},
                                           FilterCase{"Crate", 2, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
