// The truck's trailer: its visible wheels sit on the ground and turn as fast as the trailer rolls.
#include "game/cars/VCXTruckTrailer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "game/cars/CarSelectScene.h"
#include "game/cars/VCXCarControllerV2.h"

namespace {

class Trailer : public ::testing::Test {
  protected:
    static EngineOptions Options() {
        EngineOptions o;
        o.simulatedFps = 50;
        return o;
    }
    void SetUp() override {
        Input::Reset();
        Random::InitState(5);
        std::vector<GameObject*> roots;
        CarSelectScene::Build(roots);
        engine.Step(1);
        hitch = Object::FindObjectOfType<VCXTruckTrailer>();
        ASSERT_NE(hitch, nullptr);
        truck = hitch->carController.get();
        ASSERT_NE(truck, nullptr);
    }
    void TearDown() override { Input::Reset(); }
    Engine engine{Options()};
    VCXTruckTrailer* hitch = nullptr;
    VCXCarControllerV2* truck = nullptr;
};

TEST_F(Trailer, BelongsToTheTruckAndItsWheelsRestOnTheGround) {
    EXPECT_EQ(truck->gameObject()->name(), "Truck");
    engine.Step(50);
    ASSERT_EQ(hitch->wheelTransforms.size(), 2u);
    for (const Ref<Transform>& tyre : hitch->wheelTransforms)
        EXPECT_NEAR(tyre->position().y, hitch->wheelColliders[0]->radius, 0.05f);
}

// A collider turning at n revolutions a minute turns its visible wheel 6 n degrees a second.
TEST_F(Trailer, TheVisibleWheelsTurnSixDegreesASecondPerRevolutionAMinute) {
    truck->canControl = true;
    truck->StartEngine1();
    engine.Step(125);
    Input::SetScriptedKey(KeyCode::W, true);
    engine.Step(150);
    // The trailer's wheels are driven by the truck's gas.
    EXPECT_GT(hitch->wheelColliders[0]->motorTorque, 0.5f);
    Input::SetScriptedKey(KeyCode::W, false);
    engine.Step(10);
    const float before = hitch->rotationValues[0];
    float revolutions = 0.0f;  // over the next half second, from the collider's own readings
    for (int i = 0; i < 25; ++i) {
        revolutions += hitch->wheelColliders[0]->rpm() / 60.0f * Time::deltaTime();
        engine.Step(1);
    }
    ASSERT_GT(revolutions, 0.5f);
    EXPECT_NEAR(hitch->rotationValues[0] - before, revolutions * 360.0f, revolutions * 360.0f * 0.05f);
}

}  // namespace
