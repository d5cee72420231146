#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kRadius = 0.35f;
constexpr float kTravel = 0.3f;

EngineOptions OneStepPerFrame() {
    EngineOptions o;
    o.simulatedFps = 50.0f;
    return o;
}

// A 1 t car on a flat plane: four wheels, front pair at +Z.
class Car : public ::testing::Test {
  protected:
    void SetUp() override { Build(); }

    void Build(int wheelCount = 4) {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
        car = GameObject::Create("Car");
        car->transform()->SetPosition({0, 0.9f, 0});
        car->AddComponent<BoxCollider>()->size = {1.8f, 0.6f, 4.0f};
        body = car->AddComponent<Rigidbody>();
        body->mass = 1000.0f;
        for (int i = 0; i < wheelCount; ++i) {
            float x = (i % 2 == 0) ? -0.8f : 0.8f;
            float z = 1.4f - 2.8f * static_cast<float>(i / 2) /
                                 std::max(1.0f, static_cast<float>(wheelCount / 2 - 1));
            GameObject* w = GameObject::Create("Wheel" + std::to_string(i));
            w->transform()->SetParent(car->transform(), false);
            w->transform()->SetLocalPosition({x, -0.3f, z});
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->radius = kRadius;
            wheel->suspensionDistance = kTravel;
            wheels.push_back(wheel);
        }
        body->SetCenterOfMass({0, -0.3f, 0});
    }

    void SetAll(float motor, float brake) {
        for (WheelCollider* w : wheels) {
            w->motorTorque = motor;
            w->brakeTorque = brake;
        }
    }
    float ForwardSpeed() const { return Vector3::Dot(body->velocity(), car->transform()->forward()); }
    float ContactSpeed(const WheelCollider* w) const {
        return w->rpm() * 2.0f * Mathf::PI / 60.0f * w->radius;
    }
    void DriveTo(float speed) {
        SetAll(300.0f, 0.0f);
        for (int i = 0; i < 1000 && ForwardSpeed() < speed; ++i) engine.Step(1);
        SetAll(0.0f, 0.0f);
    }

    Engine engine{OneStepPerFrame()};
    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

TEST_F(Car, SettlesAtTheSuspensionRestLength) {
    engine.Step(150);
    EXPECT_LT(body->velocity().magnitude(), 0.02f);
    for (WheelCollider* w : wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        float mountToGround = w->transform()->position().y - hit.point.y;
        EXPECT_NEAR(mountToGround, kRadius + kTravel * 0.5f, 0.02f);
        EXPECT_NEAR(hit.force, 1000.0f * 9.81f / 4.0f, 150.0f);
        Vector3 pos;
        Quaternion rot;
        w->GetWorldPose(pos, rot);
        EXPECT_NEAR(pos.y - hit.point.y, kRadius, 0.02f);
    }
}

TEST_F(Car, RollingWheelSpinMatchesGroundSpeed) {
    engine.Step(50);
    DriveTo(12.0f);
    engine.Step(25);
    float v = ForwardSpeed();
    EXPECT_GT(v, 10.0f);
    for (WheelCollider* w : wheels) EXPECT_NEAR(ContactSpeed(w), v, 0.03f * v);
    // Coasting on damping alone barely slows a rolling car.
    engine.Step(50);
    EXPECT_GT(ForwardSpeed(), 0.85f * v);
}

TEST_F(Car, ReverseTorqueGivesNegativeSpin) {
    engine.Step(50);
    SetAll(-400.0f, 0.0f);
    engine.Step(100);
    EXPECT_LT(ForwardSpeed(), -2.0f);
    for (WheelCollider* w : wheels) EXPECT_LT(w->rpm(), 0.0f);
}

TEST_F(Car, BrakesBringItToAStop) {
    engine.Step(50);
    DriveTo(15.0f);
    SetAll(0.0f, 1500.0f);
    engine.Step(250);
    EXPECT_NEAR(ForwardSpeed(), 0.0f, 0.05f);
    for (WheelCollider* w : wheels) EXPECT_NEAR(w->rpm(), 0.0f, 1.0f);
}

TEST_F(Car, FloatMaxBrakeLocksTheWheelsWithoutNaN) {
    engine.Step(50);
    DriveTo(15.0f);
    SetAll(0.0f, FLT_MAX);
    float maxSlip = 0.0f;
    for (int i = 0; i < 20; ++i) {
        engine.Step(1);
        WheelHit hit;
        wheels[0]->GetGroundHit(hit);
        maxSlip = std::max(maxSlip, std::abs(hit.forwardSlip));
        for (WheelCollider* w : wheels) ASSERT_EQ(w->rpm(), 0.0f);
    }
    EXPECT_GT(maxSlip, 0.5f);
    engine.Step(300);
    EXPECT_TRUE(std::isfinite(car->transform()->position().x));
    EXPECT_NEAR(ForwardSpeed(), 0.0f, 0.05f);
}

TEST_F(Car, BrakeTorquePersistsUntilRewritten) {
    engine.Step(50);
    wheels[0]->brakeTorque = 700.0f;
    engine.Step(20);
    EXPECT_EQ(wheels[0]->brakeTorque, 700.0f);
    EXPECT_EQ(wheels[1]->motorTorque, 0.0f);
}

TEST_F(Car, CorneringRightSlidesTheTyresLeft) {
    engine.Step(50);
    DriveTo(12.0f);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 20.0f;
    float minSide = 0.0f;
    for (int i = 0; i < 25; ++i) {
        engine.Step(1);
        WheelHit hit;
        ASSERT_TRUE(wheels[1]->GetGroundHit(hit));
        minSide = std::min(minSide, hit.sidewaysSlip);
    }
    EXPECT_LT(minSide, -0.02f);
    EXPECT_GT(car->transform()->forward().x, 0.1f);  // heading turned right
    EXPECT_GT(body->angularVelocity().y, 0.1f);
}

TEST_F(Car, SlipThresholdsUsedByTheGameAreReachable) {
    engine.Step(50);
    // Hard launch: wheelspin past 0.35.
    float launchSlip = 0.0f;
    SetAll(2500.0f, 0.0f);
    for (int i = 0; i < 30; ++i) {
        engine.Step(1);
        WheelHit hit;
        wheels[2]->GetGroundHit(hit);
        launchSlip = std::max(launchSlip, hit.forwardSlip);
    }
    EXPECT_GT(launchSlip, 0.35f);
    SetAll(0.0f, 0.0f);
    DriveTo(20.0f);
    // Handbrake turn: locked rear wheels and full lock give sideways slip past 0.3.
    wheels[2]->brakeTorque = wheels[3]->brakeTorque = 5000.0f;
    wheels[0]->steerAngle = wheels[1]->steerAngle = 35.0f;
    float rearSide = 0.0f, rearForward = 0.0f;
    for (int i = 0; i < 50; ++i) {
        engine.Step(1);
        WheelHit hit;
        if (wheels[3]->GetGroundHit(hit)) {
            rearSide = std::max(rearSide, std::abs(hit.sidewaysSlip));
            rearForward = std::max(rearForward, std::abs(hit.forwardSlip));
        }
    }
    EXPECT_GT(rearSide, 0.3f);
    EXPECT_GT(rearForward, 0.5f);
}

TEST_F(Car, SpinsUpFreelyInTheAirWithAZeroedHit) {
    engine.Step(50);
    car->transform()->SetPosition({0, 50, 0});
    body->useGravity = false;
    body->SetVelocity(Vector3::zero);
    wheels[0]->motorTorque = 500.0f;
    engine.Step(50);
    EXPECT_GT(wheels[0]->rpm(), 3000.0f);
    WheelHit hit;
    hit.forwardSlip = 3.0f;
    EXPECT_FALSE(wheels[0]->GetGroundHit(hit));
    EXPECT_EQ(hit.forwardSlip, 0.0f);
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_FALSE(wheels[0]->isGrounded());
    // Without torque, damping winds it down.
    float spinning = wheels[0]->rpm();
    wheels[0]->motorTorque = 0.0f;
    engine.Step(50);
    EXPECT_LT(wheels[0]->rpm(), spinning);
}

TEST_F(Car, KinematicBodyIsLeftAlone) {
    body->isKinematic = true;
    SetAll(1000.0f, 0.0f);
    engine.Step(50);
    EXPECT_NEAR(car->transform()->position().y, 0.9f, 1e-4f);
    EXPECT_NEAR(car->transform()->position().z, 0.0f, 1e-4f);
    WheelHit hit;
    EXPECT_TRUE(wheels[0]->GetGroundHit(hit));
}

TEST(WheelCarVariants, SixWheelsAndStepsFromFourToTwentyMilliseconds) {
    for (float step : {0.004f, 0.01f, 0.02f}) {
        EngineOptions o;
        o.simulatedFps = 1.0f / step;
        Engine engine(o);
        Time::SetFixedDeltaTime(step);
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {500, 1, 500};
        GameObject* truck = GameObject::Create("Truck");
        truck->transform()->SetPosition({0, 0.9f, 0});
        truck->AddComponent<BoxCollider>()->size = {2, 0.6f, 6};
        auto* body = truck->AddComponent<Rigidbody>();
        body->mass = 1500.0f;
        std::vector<WheelCollider*> wheels;
        for (int i = 0; i < 6; ++i) {
            GameObject* w = GameObject::Create("W");
            w->transform()->SetParent(truck->transform(), false);
            w->transform()->SetLocalPosition(
                {i % 2 ? 0.9f : -0.9f, -0.3f, 2.4f - 2.4f * static_cast<float>(i / 2)});
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->radius = kRadius;
            wheel->suspensionDistance = kTravel;
            wheels.push_back(wheel);
        }
        engine.Step(static_cast<int>(3.0f / step));
        EXPECT_LT(body->velocity().magnitude(), 0.05f) << step;
        for (WheelCollider* w : wheels) {
            WheelHit hit;
            ASSERT_TRUE(w->GetGroundHit(hit)) << step;
            EXPECT_NEAR(w->transform()->position().y - hit.point.y, kRadius + kTravel * 0.5f, 0.03f) << step;
        }
        for (WheelCollider* w : wheels) w->motorTorque = 400.0f;
        engine.Step(static_cast<int>(2.0f / step));
        for (WheelCollider* w : wheels) w->motorTorque = 0.0f;
        engine.Step(static_cast<int>(0.5f / step));
        float v = Vector3::Dot(body->velocity(), truck->transform()->forward());
        EXPECT_GT(v, 2.0f) << step;
        EXPECT_NEAR(wheels[0]->rpm() * 2.0f * Mathf::PI / 60.0f * kRadius, v, 0.03f * v) << step;
    }
}

}  // namespace
