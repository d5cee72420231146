/*
 * Puts simulated cars on a flat plane, sets motor, brake and steer inputs on their wheels, steps
 * the engine and checks what the body and the wheels report. The Engine has to exist before a
 * scene is built, and the driving cases first run some frames without inputs so that the springs
 * are at rest when measuring starts. A four-wheeled car serves throughout, except for one
 * six-wheeled truck that repeats the basics at several step sizes. A later part works the expected
 * forward slip back from the friction curve and checks that halving the step hardly changes it.
 */
#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr float kRadius = 0.35f;
constexpr float kTravel = 0.3f;
constexpr float kCarMass = 1000.0f;

// Frames last 1 / 50 = 0.02 s, so frame counts read as time: Step(50) is one second and Step(25)
// half a second.
EngineOptions OneStepPerFrame() {
    EngineOptions o;
    o.simulatedFps = 50.0f;
    return o;
}

// A 1 t car on a flat plane: four wheels, front pair at +Z.
struct TestCar {
    GameObject* car = nullptr;
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;
};

// Even wheels sit on the left and odd ones on the right, in pairs from front to back: 0 and 1 at z
// = 1.4, 2 and 3 at z = -1.4. Tests that steer 0 and 1 or lock 2 and 3 depend on this order.
TestCar BuildCar(int wheelCount = 4) {
    TestCar t;
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
    t.car = GameObject::Create("Car");
    // The ground's top is at y = 0 and the mounts are 0.3 below the car's origin, so they start
    // 0.6 up. That is within the wheels' reach of 0.35 + 0.3 = 0.65, so the car starts in contact
    // and only sinks a little.
    t.car->transform()->SetPosition({0, 0.9f, 0});
    t.car->AddComponent<BoxCollider>()->size = {1.8f, 0.6f, 4.0f};
    t.body = t.car->AddComponent<Rigidbody>();
    t.body->mass = kCarMass;
    for (int i = 0; i < wheelCount; ++i) {
        float x = (i % 2 == 0) ? -0.8f : 0.8f;
        // The integer i / 2 is the number of the pair. Keeping the divisor at 1 or more stops a
        // single pair from dividing by zero; it stays at z = 1.4.
        float z =
            1.4f - 2.8f * static_cast<float>(i / 2) / std::max(1.0f, static_cast<float>(wheelCount / 2 - 1));
        GameObject* w = GameObject::Create("Wheel" + std::to_string(i));
        w->transform()->SetParent(t.car->transform(), false);
        w->transform()->SetLocalPosition({x, -0.3f, z});
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->radius = kRadius;
        wheel->suspensionDistance = kTravel;
        t.wheels.push_back(wheel);
    }
    // At the height of the mounts, centred between them: the wheels share the weight equally at
    // rest, and driving, braking and cornering shift less load than with a higher centre.
    t.body->SetCenterOfMass({0, -0.3f, 0});
    return t;
}

class Car : public ::testing::Test {
  protected:
    // The engine member is already constructed when this runs, so the car is built into a live
    // Engine. Each test gets a new fixture, and so a new car.
    void SetUp() override {
        TestCar t = BuildCar();
        car = t.car;
        body = t.body;
        wheels = t.wheels;
    }

    void SetAll(float motor, float brake) {
        for (WheelCollider* w : wheels) {
            w->motorTorque = motor;
            w->brakeTorque = brake;
        }
    }
    float ForwardSpeed() const { return Vector3::Dot(body->velocity(), car->transform()->forward()); }
    // Surface speed of the tyre, which equals the ground speed when the wheel rolls without slip.
    // At 60 rpm the wheel turns 2 pi rad/s, so a radius of 0.35 gives about 2.2 m/s.
    float ContactSpeed(const WheelCollider* w) const {
        return w->rpm() * 2.0f * Mathf::PI / 60.0f * w->radius;
    }
    // Gives up after 1000 frames, 20 s, so a car that cannot reach the speed fails the test's own
    // checks instead of hanging it. Motor and brake are both zero afterwards, so a test must set
    // its brakes after this call.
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
        // The spring's default target of 0.5 is half the travel, so the mount rests at 0.35 + 0.15
        // = 0.5 above the ground.
        EXPECT_NEAR(mountToGround, kRadius + kTravel * 0.5f, 0.02f);
        // A quarter of the car's weight: 1000 * 9.81 / 4 = 2452.5 N.
        EXPECT_NEAR(hit.force, 1000.0f * 9.81f / 4.0f, 150.0f);
        Vector3 pos;
        Quaternion rot;
        w->GetWorldPose(pos, rot);
        // The drawn wheel has moved down from the mount by the suspension's extension, so its
        // centre is one radius above the contact point.
        EXPECT_NEAR(pos.y - hit.point.y, kRadius, 0.02f);
    }
}

TEST_F(Car, RollingWheelSpinMatchesGroundSpeed) {
    engine.Step(50);
    DriveTo(12.0f);
    // Half a second without torque lets the slip of the drive die away before spin and speed are
    // compared.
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
    // Even with locked wheels sliding at the curve's 0.5 of the load, about 4.9 m/s², stopping
    // from 15 m/s takes some 3.1 s, so 5 s leaves a margin.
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
        // The comparison is exact because a locked wheel must not turn at all. Its surface speed
        // is then 0, which makes the forward slip (0 - v) / v = -1 while the car slides, hence the
        // check for more than 0.5 below.
        for (WheelCollider* w : wheels) ASSERT_EQ(w->rpm(), 0.0f);
    }
    EXPECT_GT(maxSlip, 0.5f);
    engine.Step(300);
    // Arithmetic on FLT_MAX can overflow to infinity and then to NaN; once in an impulse, that
    // would spread to the body's position.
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
    // The front wheels now point right while the car still moves straight on, so seen from the
    // wheel the ground speed has a part to its left. Sideways slip is positive to the right, so it
    // goes negative here.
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
    // 2500 N·m at a radius of 0.35 asks for about 7100 N, while the tyre peaks at its load, some
    // 2450 N at rest. The surplus spins the wheel up.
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
        // Slip is read only while this wheel touches the ground, since a hard turn may lift it.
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
    // Without gravity or speed the car stays at 50 m, far beyond the suspension's reach, for the
    // whole test.
    body->useGravity = false;
    body->SetVelocity(Vector3::zero);
    wheels[0]->motorTorque = 500.0f;
    engine.Step(50);
    // The wheel's inertia is 0.5 * 20 * 0.35² = 1.225, so 500 N·m gives about 408 rad/s². With
    // damping that comes to roughly 3500 rpm after one second.
    EXPECT_GT(wheels[0]->rpm(), 3000.0f);
    WheelHit hit;
    // Filled with a non-zero value first, so the check below proves that the call clears the hit
    // and does not merely leave it untouched.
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
    // Neither the springs nor the 1000 N·m drive may move the body. At this height the mounts are
    // 0.6 up, inside the 0.65 reach, so the wheels still report the ground.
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
        // The frame length and the fixed step are the same, so one frame advances physics by one
        // step and times divide into frame counts.
        Time::SetFixedDeltaTime(step);
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {500, 1, 500};
        GameObject* truck = GameObject::Create("Truck");
        truck->transform()->SetPosition({0, 0.9f, 0});
        truck->AddComponent<BoxCollider>()->size = {2, 0.6f, 6};
        auto* body = truck->AddComponent<Rigidbody>();
        // Over six wheels this gives 1500 * 9.81 / 6 = 2452.5 N each, the same load as on the
        // four-wheeled car, so the same rest height is expected.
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
        // Half a second of rolling removes the drive slip, so spin and ground speed can be
        // compared closely.
        engine.Step(static_cast<int>(0.5f / step));
        float v = Vector3::Dot(body->velocity(), truck->transform()->forward());
        EXPECT_GT(v, 2.0f) << step;
        EXPECT_NEAR(wheels[0]->rpm() * 2.0f * Mathf::PI / 60.0f * kRadius, v, 0.03f * v) << step;
    }
}

// ---- forward slip under a steady drive, against the friction curve ----

constexpr float kSettleSeconds = 1.0f;
constexpr float kDriveSeconds = 2.0f;
constexpr float kWindowSeconds = 0.2f;  // acceleration and spin-up are measured over the last stretch

// The slip that makes `curve` give `grip` (its share of the load), on the rising part.
float SlipForGrip(const WheelFrictionCurve& curve, float grip) {
    // Bisection, which needs the curve to rise from 0 to extremumSlip. A grip above the peak ends
    // at extremumSlip and one of zero or less ends at 0. Evaluate leaves stiffness out, which is
    // harmless while the wheels keep a stiffness of 1.
    float lo = 0.0f, hi = curve.extremumSlip;
    for (int i = 0; i < 60; ++i) {
        float mid = 0.5f * (lo + hi);
        (curve.Evaluate(mid) < grip ? lo : hi) = mid;
    }
    return 0.5f * (lo + hi);
}

struct DriveResult {
    std::vector<float> slip;      // reported forward slip per wheel at the end
    std::vector<float> measured;  // (surface speed - ground speed) / ground speed per wheel at the end
    std::vector<float> expected;  // from the curve, for the force the torque balance leaves the tyre
    float bodyForce = 0.0f;       // mass x acceleration over the window
    float tyreForce = 0.0f;       // sum of (drive - spin-up) / radius over the wheels
};

// Drives the car with `torque` on every wheel at a fixed step of `step`.
DriveResult Drive(float torque, float step) {
    EngineOptions o;
    o.simulatedFps = 1.0f / step;
    Engine engine(o);
    Time::SetFixedDeltaTime(step);
    TestCar t = BuildCar();
    // Rounds instead of truncating: 1.8 s at 0.02 s may divide to just under 90, and a lost step
    // would make the measuring window differ from the time it is divided by.
    auto steps = [&](float seconds) { return static_cast<int>(std::lround(seconds / step)); };
    auto forwardSpeed = [&] { return Vector3::Dot(t.body->velocity(), t.car->transform()->forward()); };
    auto omega = [](const WheelCollider* w) { return w->rpm() * 2.0f * Mathf::PI / 60.0f; };
    engine.Step(steps(kSettleSeconds));
    for (WheelCollider* w : t.wheels) w->motorTorque = torque;
    engine.Step(steps(kDriveSeconds - kWindowSeconds));
    float v0 = forwardSpeed();
    std::vector<float> omega0;
    for (WheelCollider* w : t.wheels) omega0.push_back(omega(w));
    engine.Step(steps(kWindowSeconds));
    float v1 = forwardSpeed();
    DriveResult r;
    r.bodyForce = kCarMass * (v1 - v0) / kWindowSeconds;
    for (size_t i = 0; i < t.wheels.size(); ++i) {
        WheelCollider* w = t.wheels[i];
        WheelHit hit;
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(w->GetGroundHit(hit));
        float inertia = 0.5f * w->mass * kRadius * kRadius;
        float spinUp = inertia * (omega(w) - omega0[i]) / kWindowSeconds;
        // Motor torque less what speeds the wheel up and what damping takes, turned into a force
        // at the tyre. With 200 N·m the upper limit is 200 / 0.35 = 571 N, about 0.23 of the
        // resting load.
        float force = (torque - spinUp - w->wheelDampingRate * omega(w)) / kRadius;
        r.tyreForce += force;
        r.slip.push_back(hit.forwardSlip);
        r.measured.push_back((omega(w) * kRadius - v1) / v1);
        r.expected.push_back(SlipForGrip(w->forwardFriction, force / hit.force));
    }
    return r;
}

struct SlipCase {
    const char* name;
    float torque;  // N·m per wheel
    float step;    // fixed step, s
};

// gtest finds this by argument lookup and shows the case's name in failures instead of the bytes
// of the struct.
void PrintTo(const SlipCase& c, std::ostream* os) {
    *os << c.name;
}

class SteadyDriveSlip : public ::testing::TestWithParam<SlipCase> {};

TEST_P(SteadyDriveSlip, FollowsTheCurveAndNotTheStep) {
    const SlipCase& c = GetParam();
    DriveResult coarse = Drive(c.torque, c.step);
    // The same drive with twice as many steps. A slip that came from the integration rather than
    // from the curve would differ between the two runs.
    DriveResult fine = Drive(c.torque, c.step * 0.5f);
    // The torque balance: what the wheels do not spend on spinning up pushes the car.
    EXPECT_NEAR(coarse.tyreForce, coarse.bodyForce, 0.02f * coarse.bodyForce);
    for (size_t i = 0; i < coarse.slip.size(); ++i) {
        SCOPED_TRACE("wheel " + std::to_string(i));
        EXPECT_GT(coarse.slip[i], 0.0f);
        // A default curve has its peak at 0.4, the same as the wheels' forward curve. Below it,
        // one slip belongs to each grip, which the inverse lookup depends on.
        EXPECT_LT(coarse.slip[i], WheelFrictionCurve{}.extremumSlip);
        // Where the curve gives the force left after spinning up, under this wheel's load...
        EXPECT_NEAR(coarse.slip[i], coarse.expected[i], 0.05f * coarse.expected[i]);
        // ...what the wheel's spin and the car's speed show...
        EXPECT_NEAR(coarse.measured[i], coarse.slip[i], 0.05f * coarse.slip[i]);
        // ...and the same with half the step.
        EXPECT_NEAR(coarse.slip[i], fine.slip[i], 0.03f * fine.slip[i]);
    }
}

// Three torques at three steps. Each case also runs at half its step, so the finest is 2.5 ms. The
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    WheelCollider, SteadyDriveSlip,
    ::testing::Values(
        // A gentle pull, an eighth of the grip.
        SlipCase{"Gentle100Nm_Step20ms", 100.0f, 0.02f}, SlipCase{"Gentle100Nm_Step10ms", 100.0f, 0.01f},
        SlipCase{"Gentle100Nm_Step5ms", 100.0f, 0.005f},
        // A fifth of the grip: the case that once slipped at 0.4 with a 20 ms step.
        SlipCase{"Moderate200Nm_Step20ms", 200.0f, 0.02f}, SlipCase{"Moderate200Nm_Step10ms", 200.0f, 0.01f},
        SlipCase{"Moderate200Nm_Step5ms", 200.0f, 0.005f},
        // Half the grip: well up the curve, still short of its extremum.
        SlipCase{"Firm400Nm_Step20ms", 400.0f, 0.02f}, SlipCase{"Firm400Nm_Step10ms", 400.0f, 0.01f},
        SlipCase{"Firm400Nm_Step5ms", 400.0f, 0.005f}),
    [](const ::testing::TestParamInfo<SlipCase>& info) { return std::string(info.param.name); });

// A drive past what the tyre can hold: the wheel spins up past the extremum, and a
// brake that cannot hold it against the motor still leaves it finite.
TEST(WheelSpin, TorqueBeyondTheGripSpinsTheWheelPastTheExtremum) {
    EngineOptions o;
    o.simulatedFps = 50.0f;
    Engine engine(o);
    TestCar t = BuildCar();
    engine.Step(50);
    // 3000 / 0.35 is about 8570 N, more than three times what a tyre can hold under its resting
    // load.
    for (WheelCollider* w : t.wheels) w->motorTorque = 3000.0f;
    engine.Step(25);
    for (WheelCollider* w : t.wheels) {
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_GT(hit.forwardSlip, w->forwardFriction.extremumSlip);
        EXPECT_TRUE(std::isfinite(w->rpm()));
    }
}

}  // namespace
