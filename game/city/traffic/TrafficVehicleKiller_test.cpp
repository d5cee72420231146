// Traffic removal and the test thrower: framework vehicles driven into a killer trigger are parked far away
// (the character driving one is put down first); other bodies pass; the thrower cycles its four balls.

#include "game/city/traffic/TrafficVehicleKiller.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "game/city/traffic/GenericTrafficVehicleKiller.h"
#include "game/city/traffic/GenericTrafficVehicleKillerThrower.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/BasicDefines.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/ManageableVehicle.h"
#include "game/framework/vehicles/VehicleHandler.h"

namespace {

constexpr float kFps = 50.0f;
const Vector3 kKillerPlace(0, 1, 0);

// Puts one killer trigger in an otherwise empty scene. Its box is 4 units a side around (0, 1, 0),
// so it reaches from -2 to 2 in x, and the cars made at x = 30 start well outside it.
class VehicleKiller : public ::testing::Test {
  protected:
    // Objects can be created here because the engine member, although declared further down, is
    // constructed before this body runs.
    VehicleKiller() {
        GameObject* killer = GameObject::Create("Edge");
        killer->transform()->SetPosition(kKillerPlace);
        auto* box = killer->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vector3(4, 4, 4);
        killer->AddComponent<TrafficVehicleKiller>();
    }
    // A body at `x` with a manageable vehicle on its root when asked.
    GameObject* Car(float x, bool manageable) {
        GameObject* root = GameObject::Create(manageable ? "Framework car" : "Traffic car");
        root->transform()->SetPosition(Vector3(x, 1, 0));
        // A driven body, held up: only bodies the physics moves meet a trigger that stands still.
        root->AddComponent<Rigidbody>()->useGravity = false;
        // This component is the one functional difference between the two kinds of car, so a
        // different outcome in the tests comes from it alone.
        if (manageable) root->AddComponent<ManageableVehicle>();
        // A framework vehicle's two bodies; the simplified one touches the world.
        GameObject::Create("Real")->transform()->SetParent(root->transform(), false);
        // The collider sits on a child while the body and the vehicle component sit on the root,
        // so the trigger is entered by a collider whose own object has neither.
        GameObject* shell = GameObject::Create("Impostor");
        shell->transform()->SetParent(root->transform(), false);
        shell->AddComponent<BoxCollider>()->size = Vector3(2, 1, 4);
        // The car is stepped at its starting place first. The check shows it still active there,
        // so a later switch-off must come from the move into the trigger.
        engine.Step(2);
        EXPECT_TRUE(root->activeSelf());
        return root;
    }
    // Moves the physics body, not the transform, so the trigger meets the car through the physics.
    static void MoveTo(GameObject* car, const Vector3& p) { car->GetComponent<Rigidbody>()->SetPosition(p); }
    void DriveIntoTheKiller(GameObject* car) {
        MoveTo(car, kKillerPlace);
        engine.Step(2);
    }

    Engine engine{EngineOptions{.simulatedFps = kFps}};
};

TEST_F(VehicleKiller, AFrameworkVehicleIsParkedFarAwayAndSwitchedOff) {
    GameObject* car = Car(30.0f, true);
    auto* body = car->GetComponent<Rigidbody>();
    // Read before the drive, because the test expects the x component to have grown by 0.01 once
    // the car is parked.
    const Vector3 inertia = body->inertiaTensor();
    DriveIntoTheKiller(car);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(car->transform()->position(), foundation::BasicDefines::TOO_FAR_POSITION);
    EXPECT_NEAR(body->inertiaTensor().x, inertia.x + 0.01f, 1e-4f);
}

TEST_F(VehicleKiller, AnyOtherBodyPassesUntouched) {
    GameObject* car = Car(30.0f, false);
    DriveIntoTheKiller(car);
    EXPECT_TRUE(car->activeSelf());
    // An exact comparison works because the body has no gravity and no velocity: untouched, it
    // stays exactly where it was put.
    EXPECT_EQ(car->transform()->position(), kKillerPlace);
}

TEST_F(VehicleKiller, TheCharacterDrivingItIsPutDownBesideItFirst) {
    GameObject* car = Car(30.0f, true);
    auto* vehicle = car->GetComponent<ManageableVehicle>();
    GameObject* handlerObject = GameObject::Create("Vehicles");
    auto* handler = handlerObject->AddComponent<VehicleHandler>();
    GameObject* characterObject = GameObject::Create("MainCharacter");
    // The object is inactive before MainCharacter is added and stays so; the test needs only its
    // transform, to see where the character is put.
    characterObject->SetActive(false);
    // Both singletons are set by hand to the same component, so code that goes through either one
    // finds this character.
    MainCharacter::Singleton = characterObject->AddComponent<MainCharacter>();
    GenericMainCharacter::GenericSingleton = MainCharacter::Singleton.get();
    // These two fields together say that the character is driving this very car. The next test
    // leaves both at their defaults.
    handler->insideVehicle = true;
    handler->lastUsedVehicle = vehicle;
    MoveTo(car, kKillerPlace);
    // Must be read between the move and the step: before the move the car is still at x = 30, and
    // after the step it is parked far away. That is why DriveIntoTheKiller, which does both at
    // once, isn't used here.
    const Vector3 beside = vehicle->GetAvailablePosition();
    engine.Step(2);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(characterObject->transform()->position(), beside);
}

TEST_F(VehicleKiller, AVehicleNotDrivenLeavesTheCharacterWhereItIs) {
    GameObject* car = Car(30.0f, true);
    GameObject::Create("Vehicles")->AddComponent<VehicleHandler>();
    GameObject* characterObject = GameObject::Create("MainCharacter");
    characterObject->SetActive(false);
    // A place away from both the origin and the trigger, so an unchanged position can't be
    // mistaken for a default or for a spot beside the car.
    characterObject->transform()->SetPosition(Vector3(-50, 0, 0));
    MainCharacter::Singleton = characterObject->AddComponent<MainCharacter>();
    GenericMainCharacter::GenericSingleton = MainCharacter::Singleton.get();
    DriveIntoTheKiller(car);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(characterObject->transform()->position(), Vector3(-50, 0, 0));
}

// ---- the thrower

class Thrower : public ::testing::Test {
  protected:
    // Input is static and outlives a test, so it is reset before the thrower is made and again in
    // the destructor. The single step at the end lets the thrower start, so its balls exist when a
    // test begins.
    Thrower() {
        Input::Reset();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        camera->transform()->SetPosition(Vector3(0, 1, -10));
        GameObject* go = GameObject::Create("Thrower");
        go->transform()->SetPosition(Vector3(0, 1, 0));
        thrower = go->AddComponent<GenericTrafficVehicleKillerThrower>();
        engine.Step(1);
    }
    ~Thrower() override {
        Input::Reset();
        auto& input = *ZORCrossPlatformInputManager::activeInput;
        // The button lives in the static input object and would carry over into the next test. The
        // check covers a test in which it was never registered.
        if (input.ButtonExists("ShootButton")) input.UnRegisterZORVirtualButton("ShootButton");
    }
    // Holds the button for one frame, then lets go and runs two more, so that the throw has
    // happened and the ball has moved by the time this returns.
    void Release() {
        ZORCrossPlatformInputManager::SetButtonDown("ShootButton");
        engine.Step(1);
        ZORCrossPlatformInputManager::SetButtonUp("ShootButton");
        engine.Step(2);
    }

    Engine engine{EngineOptions{.simulatedFps = kFps}};
    GenericTrafficVehicleKillerThrower* thrower = nullptr;
};

TEST_F(Thrower, MakesFourHeavyBallsThatWaitInactive) {
    ASSERT_EQ(thrower->objetctsToThrowList.size(), 4u);
    for (const auto& ball : thrower->objetctsToThrowList) {
        EXPECT_FALSE(ball->activeSelf());
        EXPECT_FLOAT_EQ(ball->GetComponent<Rigidbody>()->mass, 100.0f);
        EXPECT_FLOAT_EQ(ball->GetComponent<GenericTrafficVehicleKiller>()->damage, 25.0f);
    }
}

// Four releases take actualIndex through 1, 2, 3 and back to 0, so the fifth picks ball 0 again
// while it is still in flight.
TEST_F(Thrower, EachReleaseThrowsTheNextBallAndTheFifthReusesTheFirst) {
    for (int i = 0; i < 4; ++i) {
        Release();
        GameObject* ball = thrower->objetctsToThrowList[i].get();
        EXPECT_TRUE(ball->activeSelf()) << i;
        // The thrower stands at z = 0. At about 0.8 units a step, a single step of flight already
        // passes 0.2.
        EXPECT_GT(ball->transform()->position().z, 0.2f) << "flying forward";
        EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().z, 40.0f, 1.0f);
    }
    EXPECT_EQ(thrower->actualIndex, 0);
    // Widens the gap for the comparison below: ball 0 has now flown for some 19 steps or more,
    // about 15 units, while a ball thrown afresh covers at most two or three units during Release.
    engine.Step(10);
    const float far = thrower->objetctsToThrowList[0]->transform()->position().z;
    Release();
    EXPECT_LT(thrower->objetctsToThrowList[0]->transform()->position().z, far) << "taken back to the thrower";
    EXPECT_EQ(thrower->actualIndex, 1);
}

}  // namespace
