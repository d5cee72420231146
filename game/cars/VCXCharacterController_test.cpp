// The driver figure's feeder: backing up with a margin, the fright after a knock, the gear-change flag.
#include "game/cars/VCXCharacterController.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/cars/VCXCarControllerV2.h"

namespace {

// Puts the body, the car controller and the driver component on one object, since Start looks for
// them there. Gravity is off, so speeds set by a test are not disturbed by a fall.
class Driver : public ::testing::Test {
  protected:
    static EngineOptions Options() {
        EngineOptions o;
        // One step is 0.02 s, so a fade of 5 a second takes 0.1 a step.
        o.simulatedFps = 50;
        return o;
    }
    Driver() {
        GameObject* car = GameObject::Create("Car");
        body = car->AddComponent<Rigidbody>();
        body->useGravity = false;
        model = car->AddComponent<VCXCarControllerV2>();
        driver = car->AddComponent<VCXCharacterController>();
        // Lets Start run before the test body, so the component references are filled.
        engine.Step(1);
    }
    // Sets the speed and runs one frame, so that Update sees this speed before the next one is
    // set.
    void Moving(float forward) {
        body->SetVelocity(Vector3(0, 0, forward));
        engine.Step(1);
    }
    Engine engine{Options()};
    Rigidbody* body = nullptr;
    VCXCarControllerV2* model = nullptr;
    VCXCharacterController* driver = nullptr;
};

struct DirectionCase {
    std::string name;
    std::vector<float> speeds;  // forward speeds, one a frame
    bool reversing;
};

// GoogleTest finds this by argument type and prints the case name in place of raw bytes.
void PrintTo(const DirectionCase& c, std::ostream* os) {
    *os << c.name;
}

class Reversing : public Driver, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(Reversing, StartsAtMinusTwoAndEndsAboveMinusOne) {
    // The order matters: -1.5 alone leaves the flag off, but after -2.5 it leaves the flag on.
    for (float v : GetParam().speeds) Moving(v);
    EXPECT_EQ(driver->reversing, GetParam().reversing);
}

INSTANTIATE_TEST_SUITE_P(Driver, Reversing,
                         ::testing::Values(DirectionCase{"SlowBackwards", {-1.5f}, false},
                                           DirectionCase{"FastBackwards", {-2.5f}, true},
                                           DirectionCase{"EasingOffKeepsIt", {-2.5f, -1.5f}, true},
                                           DirectionCase{"ExactlyMinusOneKeepsIt", {-2.5f, -1.0f}, true},
                                           DirectionCase{"AboveMinusOneEndsIt", {-2.5f, -0.5f}, false},
                                           DirectionCase{"Forwards", {-2.5f, 3.0f}, false}),
                         [](const ::testing::TestParamInfo<DirectionCase>& info) { return info.param.name; });

TEST_F(Driver, AKnockFrightensTheDriverForATenthOfASecondOrSo) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, 3});
    wall->AddComponent<BoxCollider>()->size = {4, 4, 1};
    // The car's front is at z 2 and the wall's near face at 2.5, so a gap of 0.5 is closed at
    // speed 6 within about five steps.
    model->gameObject()->AddComponent<BoxCollider>()->size = {1.8f, 1, 4};
    body->SetVelocity({0, 0, 6});
    // Stops at the first frame that shows a knock; without one the loop ends after 50 steps and
    // the assertion below fails.
    for (int i = 0; i < 50 && driver->impactInput <= 0.0f; ++i) engine.Step(1);
    // One fade step may already have run after the hit, leaving 0.9, so the bound sits a little
    // lower.
    ASSERT_GT(driver->impactInput, 0.85f);
    // It fades by 5 a second.
    const float start = driver->impactInput;
    engine.Step(5);
    EXPECT_NEAR(driver->impactInput, std::max(0.0f, start - 0.5f), 0.021f);
}

TEST_F(Driver, AGentleTouchDoesNotFrighten) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 0, 3});
    wall->AddComponent<BoxCollider>()->size = {4, 4, 1};
    model->gameObject()->AddComponent<BoxCollider>()->size = {1.8f, 1, 4};
    // Below the impact speed of 2.5. The gap of 0.5 takes a third of a second, so the 60 steps,
    // 1.2 s, include the touch.
    body->SetVelocity({0, 0, 1.5f});
    engine.Step(60);
    EXPECT_EQ(driver->impactInput, 0.0f);
}

TEST_F(Driver, TheGearFlagHoldsWhileChangingAndFadesAfter) {
    model->changingGear = true;
    // While the gear is changing the value is held at exactly 1, hence the exact comparison.
    engine.Step(1);
    EXPECT_EQ(driver->gearInput, 1.0f);
    model->changingGear = false;
    engine.Step(5);  // 0.1 s at 5 a second
    EXPECT_NEAR(driver->gearInput, 0.5f, 1e-4f);
    EXPECT_EQ(driver->steerInput, model->steerInput);
}

}  // namespace
