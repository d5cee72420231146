// The helicopter's lift, engine force and stick, and the plane's lift, key sums, attitude and altitude.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/IsGroundedDetector.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/vehicles/HelicopterController.h"
#include "game/framework/vehicles/PlaneController.h"

namespace {

// At 50 simulated frames a second a frame lasts 0.02 s, which the tests take as one physics step,
// so Step(n) stands for n updates of a controller.
EngineOptions OneFixedStepPerFrame() {
    EngineOptions o;
    o.simulatedFps = 50.0f;
    return o;
}

// Seconds per step, 1 / 50. It must match simulatedFps above, because the tests divide the speed
// gained in one step by it to get an acceleration.
constexpr float kStep = 0.02f;

class AirVehicle : public ::testing::Test {
  protected:
    void TearDown() override {
        // Buttons and scripted keys are set through static calls, so a press left behind, such as
        // AirAccel, could leak into the next test.
        for (const char* name : {"AirAccel", "AirBrake", "AirLeft", "AirRight"})
            ZORCrossPlatformInputManager::UnRegisterZORVirtualButton(name);
        Input::Reset();
    }

    // A one-tonne helicopter; with `inTheAir` a grounded detector that reads "not on the ground".
    HelicopterController* Helicopter(float height, bool gravity, bool inTheAir = false) {
        GameObject* object = GameObject::Create("Helicopter");
        object->transform()->SetPosition({0, height, 0});
        object->AddComponent<BoxCollider>()->size = {2, 2, 6};
        auto* body = object->AddComponent<Rigidbody>();
        body->mass = 1000.0f;
        body->useGravity = gravity;
        if (inTheAir) {
            // The skid joins the hierarchy before the controller is added, so it is there when the
            // controller starts.
            GameObject* skid = GameObject::Create("Skid");
            skid->transform()->SetParent(object->transform(), false);
            skid->AddComponent<IsGroundedDetector>()->IsOnGrounded = false;
        }
        object->AddComponent<AudioSource>()->playOnAwake = false;
        auto* copter = object->AddComponent<HelicopterController>();
        copter->mainRigidBody = body;
        // One step lets the components start before a test sets their state. The speed that step
        // leaves behind, from gravity for instance, is then cleared so that the test begins at
        // rest.
        engine.Step(1);
        body->SetVelocity(Vector3::zero);
        return copter;
    }

    PlaneController* Plane(float height, float mass = 1.0f) {
        GameObject* object = GameObject::Create("Plane");
        object->transform()->SetPosition({0, height, 0});
        object->AddComponent<BoxCollider>()->size = {8, 1, 6};
        auto* body = object->AddComponent<Rigidbody>();
        body->mass = mass;
        // Without gravity the vertical speed comes from the plane's own forces, and at the default
        // mass of 1 a force equals the acceleration it causes.
        body->useGravity = false;
        // Starts above zero, so the at-rest test can tell that the drag was really brought down.
        body->angularDrag = 0.05f;
        auto* plane = object->AddComponent<PlaneController>();
        engine.Step(1);
        return plane;
    }

    // GoogleTest makes a new fixture for each test, so each one has its own engine, which is still
    // alive while TearDown runs.
    Engine engine{OneFixedStepPerFrame()};
};

// ---- helicopter lift ----

struct LiftCase {
    float height;
    float share;  // of the engine force
};
// GoogleTest prints a parameter through this operator, so a failing case names its height.
std::ostream& operator<<(std::ostream& os, const LiftCase& c) {
    return os << "height " << c.height;
}

class HelicopterLift : public AirVehicle, public ::testing::WithParamInterface<LiftCase> {};

// The expected share is 1 - height / 40, held between 0 and 1: height 10 gives 0.75, 39 gives
// 0.025, -5 stays at 1 and 80 at 0.
TEST_P(HelicopterLift, FadesLinearlyToNothingAtHeightForty) {
    HelicopterController* copter = Helicopter(GetParam().height, false);
    copter->SetEngineForce(10.0f);
    engine.Step(1);
    // Starting from rest, the speed gained in one step divided by its length is the acceleration:
    // at height 20 a force of 10 should give 0.1 in 0.02 s, a climb of 5.
    const float climb = copter->mainRigidBody->velocity().y / kStep;
    EXPECT_NEAR(climb, 10.0f * GetParam().share, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Heights, HelicopterLift,
                         ::testing::Values(LiftCase{-5.0f, 1.0f}, LiftCase{0.0f, 1.0f},
                                           LiftCase{10.0f, 0.75f}, LiftCase{20.0f, 0.5f},
                                           LiftCase{39.0f, 0.025f}, LiftCase{40.0f, 0.0f},
                                           LiftCase{80.0f, 0.0f}),
                         [](const auto& info) {
                             // Test names cannot hold a minus sign, so 5 is added to the height:
                             // -5 becomes h0 and 80 becomes h85.
                             return "h" + std::to_string(static_cast<int>(info.param.height + 5));
                         });

// ---- helicopter engine force ----

TEST_F(AirVehicle, TheEngineForceClimbsATenthAFrameWithoutCeilingAndBrakesToZero) {
    HelicopterController* copter = Helicopter(0.0f, false);
    Input::SetScriptedKey(KeyCode::W, true);
    // W adds 0.1 a frame, so 100 frames make 10 and 200 more make 30. The expected pitch is force
    // / 20, which is 0.5 at 10 and reaches its limit of 1.2 at 24.
    engine.Step(100);
    EXPECT_NEAR(copter->actualAudioSource->pitch, 0.5f, 1e-3f) << "force 10";
    engine.Step(200);
    EXPECT_NEAR(copter->EngineForce(), 30.0f, 0.01f) << "past any engine limit";
    EXPECT_FLOAT_EQ(copter->actualAudioSource->pitch, 1.2f) << "the pitch stops at force 24";
    Input::SetScriptedKey(KeyCode::W, false);
    Input::SetScriptedKey(KeyCode::S, true);
    // S alone takes 0.12 a frame, 12 in 100 frames. The remaining 18 would last 150 frames, so the
    // 200 that follow also test the floor at zero.
    engine.Step(100);
    EXPECT_NEAR(copter->EngineForce(), 30.0f - 12.0f, 0.01f);
    engine.Step(200);
    EXPECT_FLOAT_EQ(copter->EngineForce(), 0.0f) << "never below zero";
}

TEST_F(AirVehicle, AcceleratorButtonAndBrakeKeyTogetherTakeTwoHundredthsAFrame) {
    HelicopterController* copter = Helicopter(0.0f, false);
    copter->SetEngineForce(1.0f);
    ZORCrossPlatformInputManager::SetButtonDown("AirAccel");
    Input::SetScriptedKey(KeyCode::S, true);
    // Both inputs count in the same frame: 0.1 - 0.12 is -0.02, and ten frames bring 1.0 down to
    // 0.8.
    engine.Step(10);
    EXPECT_NEAR(copter->EngineForce(), 0.8f, 1e-4f);
}

// Kept as written: the force has no ceiling, but the lift has one; with the air drag the scene gives its body
// the helicopter settles just under it. (Without any drag it bounces ever higher above the ceiling.)
TEST_F(AirVehicle, HoldingTheAcceleratorForAMinuteStillHoversBelowTheCeiling) {
    HelicopterController* copter = Helicopter(1.5f, true, true);
    copter->mainRigidBody->drag = 1.0f;  // the scene's air drag
    Input::SetScriptedKey(KeyCode::W, true);
    float highest = 0.0f;
    // One minute is 3000 frames; at 0.1 a frame the force comes to about 300, well over the 250
    // checked below.
    for (int frame = 0; frame < 50 * 60; ++frame) {
        engine.Step(1);
        // The peak is kept because an overshoot on the way up would not show in the final height.
        highest = std::fmax(highest, copter->transform()->position().y);
    }
    EXPECT_GT(copter->EngineForce(), 250.0f);
    EXPECT_GT(copter->transform()->position().y, 30.0f) << "it climbed";
    EXPECT_LT(highest, copter->maximunHeight + 5.0f) << "and stayed under the ceiling";
    EXPECT_TRUE(std::isfinite(copter->mainRigidBody->velocity().y));
}

// ---- helicopter stick ----

TEST_F(AirVehicle, OnTheGroundTheStickIgnoresInputAndStillCentres) {
    HelicopterController* copter = Helicopter(0.0f, false);  // no grounded detector: always on the ground
    copter->actualMovement = {0.5f, 0.5f};
    Input::SetScriptedKey(KeyCode::UpArrow, true);
    Input::SetScriptedKey(KeyCode::D, true);
    engine.Step(5);
    // Each axis moves one kStep a frame towards zero, so five frames take 0.5 to 0.4 although both
    // keys are held.
    EXPECT_NEAR(copter->actualMovement.x, 0.5f - 5 * kStep, 1e-5f);
    EXPECT_NEAR(copter->actualMovement.y, 0.5f - 5 * kStep, 1e-5f);
}

TEST_F(AirVehicle, AStickWithinOneStepOfZeroFlipsSignEveryFrame) {
    HelicopterController* copter = Helicopter(10.0f, false, true);
    // Centring takes a whole step of 0.02 even when less is left: 0.01 turns into -0.01 and then
    // back into 0.01.
    copter->actualMovement = {0.0f, 0.01f};
    engine.Step(1);
    EXPECT_NEAR(copter->actualMovement.y, -0.01f, 1e-6f);
    engine.Step(1);
    EXPECT_NEAR(copter->actualMovement.y, 0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(copter->actualMovement.x, 0.0f) << "exactly zero stays";
}

TEST_F(AirVehicle, FullBackStickTiltsNoseUpWithoutPushingBackwards) {
    HelicopterController* copter = Helicopter(10.0f, false, true);
    Input::SetScriptedKey(KeyCode::DownArrow, true);
    // Twenty seconds, enough for the stick to reach its end at -1 and for the lean to settle near
    // -20 degrees.
    engine.Step(50 * 20);
    EXPECT_FLOAT_EQ(copter->actualMovement.y, -1.0f);
    EXPECT_NEAR(copter->actualLean.y, -20.0f, 0.5f);
    const Vector3 euler = copter->transform()->localEulerAngles();
    // An Euler angle may read 340 for a tilt of -20, so values above 180 are brought below zero
    // before comparing.
    EXPECT_NEAR(euler.x > 180.0f ? euler.x - 360.0f : euler.x, -20.0f, 0.5f) << "nose up";
    // The two bounds together hold the speed along the nose at about zero in both directions.
    EXPECT_LT(Vector3::Dot(copter->mainRigidBody->velocity(), copter->transform()->forward()), 0.01f);
    EXPECT_GT(Vector3::Dot(copter->mainRigidBody->velocity(), copter->transform()->forward()), -0.01f);
}

// ---- plane lift ----

struct PlaneLiftCase {
    float speed;
};
std::ostream& operator<<(std::ostream& os, const PlaneLiftCase& c) {
    return os << "speed " << c.speed;
}

class PlaneLift : public AirVehicle, public ::testing::WithParamInterface<PlaneLiftCase> {};

TEST_P(PlaneLift, GrowsWithTheSquareOfSpeedAndFadesToNothingAtThreeHundred) {
    PlaneController* plane = Plane(500.0f);
    const float v = GetParam().speed;
    // Set after the step inside Plane, so the one measured step works with exactly this speed.
    plane->m_Rigidbody->SetVelocity(Vector3::forward * v);
    engine.Step(1);
    // The share falls from 1 at rest to 0 at m_ZeroLiftSpeed, so half that speed gets half of v *
    // v * m_Lift. Beyond it fmax keeps the expected lift at zero instead of letting it turn
    // negative.
    const float expected = v * v * plane->m_Lift * std::fmax(0.0f, 1.0f - v / plane->m_ZeroLiftSpeed);
    const float lift = plane->m_Rigidbody->velocity().y / kStep;
    // The tolerance is one percent of the lift; the added 0.001 leaves some room where the
    // expected lift is zero.
    EXPECT_NEAR(lift, expected, 0.01f * expected + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlaneLift,
                         ::testing::Values(PlaneLiftCase{0.0f}, PlaneLiftCase{50.0f}, PlaneLiftCase{100.0f},
                                           PlaneLiftCase{150.0f}, PlaneLiftCase{250.0f},
                                           PlaneLiftCase{300.0f}, PlaneLiftCase{400.0f}),
                         [](const auto& info) {
                             return "v" + std::to_string(static_cast<int>(info.param.speed));
                         });

TEST_F(AirVehicle, PlaneAtRestHasNoTorqueAndNoAngularDrag) {
    PlaneController* plane = Plane(500.0f);
    plane->transform()->SetEulerAngles({0, 0, 30});  // banked: the levelling would turn it if it had speed
    engine.Step(5);
    EXPECT_FLOAT_EQ(plane->ForwardSpeed, 0.0f);
    EXPECT_FLOAT_EQ(plane->m_Rigidbody->angularDrag, 0.0f);
    EXPECT_LT(plane->m_Rigidbody->angularVelocity().magnitude(), 1e-5f);
}

// ---- plane keys ----

// Kept as written: the key sums have no bound, so the throttle answers late after a long press.
TEST_F(AirVehicle, AfterFiveSecondsOfThrottleTheBrakeKeyNeedsFiftyBeforeTheThrottleFalls) {
    PlaneController* plane = Plane(500.0f, 1000.0f);
    Input::SetScriptedKey(KeyCode::Space, true);
    // Space adds about 1 a second to the sum in throttle, 5 after 250 frames, while the separate
    // Throttle value is already at 1.
    engine.Step(50 * 5);
    EXPECT_NEAR(plane->throttle, 5.0f, 0.03f);
    EXPECT_FLOAT_EQ(plane->Throttle, 1.0f);
    Input::SetScriptedKey(KeyCode::Space, false);
    Input::SetScriptedKey(KeyCode::LeftAlt, true);
    // LeftAlt takes only 0.1 a second: after 49 s about 5 - 4.9 = 0.1 is left and Throttle holds.
    // Five seconds later the sum is near -0.4 and Throttle has begun to drop.
    engine.Step(50 * 49);
    EXPECT_FLOAT_EQ(plane->Throttle, 1.0f) << "the sum is still above zero";
    engine.Step(50 * 5);
    EXPECT_LT(plane->throttle, 0.0f);
    EXPECT_LT(plane->Throttle, 1.0f) << "now it falls";
}

TEST_F(AirVehicle, ATapOfTheRollKeyLeavesASmallSumThatKeepsTheLevellingOff) {
    PlaneController* plane = Plane(500.0f, 1000.0f);
    plane->transform()->SetEulerAngles({0, 0, 20});
    Input::SetScriptedKey(KeyCode::D, true);
    // One frame of D adds 0.02 * 0.01 = 0.0002 to the sum, and the three frames after the release
    // leave it there. RollInput then follows this tiny sum despite the bank of 20 degrees.
    engine.Step(1);
    Input::SetScriptedKey(KeyCode::D, false);
    engine.Step(3);
    EXPECT_NEAR(plane->roll, kStep * 0.01f, 1e-7f);
    EXPECT_FLOAT_EQ(plane->RollInput, plane->roll) << "the input, not the levelling";
}

// ---- plane altitude ----

TEST_F(AirVehicle, AltitudeIsTheDistanceToTheGroundOrTheHeightOverNothing) {
    PlaneController* high = Plane(60.0f, 1000.0f);
    engine.Step(1);
    EXPECT_NEAR(high->Altitude, 60.0f, 0.01f) << "nothing below: the world height";
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, 4.5f, 0});
    // A box 1 high centred at 4.5 has its top at 5, and 60 - 5 gives the 55 expected below. It
    // reaches 200 units to each side, so the plane stays over it.
    ground->AddComponent<BoxCollider>()->size = {400, 1, 400};
    engine.Step(1);
    EXPECT_NEAR(high->Altitude, 55.0f, 0.05f) << "the distance to the ground's top at 5";
}

}  // namespace
