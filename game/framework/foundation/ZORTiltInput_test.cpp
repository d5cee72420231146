/*
 * Feeds scripted accelerations to a tilt component, steps the engine and reads the outcome from
 * the input manager, once as a named axis and once as a virtual mouse coordinate. The manager and
 * the scripted input are reached through static calls, so each test puts back what it changed.
 */
#include "game/framework/foundation/ZORTiltInput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Input.h"
#include "engine/services/Screen.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

namespace {

struct TiltCase {
    const char* name;
    ZORTiltInput::AxisOptions around;
    Vector3 acceleration;
    float expected;
};

void PrintTo(const TiltCase& c, std::ostream* os) {
    *os << c.name;
}

class TiltSteering : public ::testing::TestWithParam<TiltCase> {
  protected:
    void TearDown() override {
        // Drops the axis by name so that the next case starts without an old value.
        ZORCrossPlatformInputManager::UnRegisterZORVirtualAxis("Tilt");
        Input::Reset();
    }
    Engine engine;
};

// Readings of (±1, −1, 0) are ±45°, past the full tilt of 25°, so they stop at ±1. In
// SidewaysReadsZ, x = 1 would also give 1, so the expected −0.5 shows that only z is used.
TEST_P(TiltSteering, AngleBecomesAClampedAxis) {
    GameObject* go = GameObject::Create("Tilt");
    // The axis is created under mapping.axisName on enabling, so the name must be in place before
    // activation.
    go->SetActive(false);
    auto* tilt = go->AddComponent<ZORTiltInput>();
    tilt->mapping.axisName = "Tilt";
    tilt->tiltAroundAxis = GetParam().around;
    go->SetActive(true);
    Input::SetScriptedAcceleration(GetParam().acceleration);
    // The scripted reading is set before stepping, because the axis changes only in Update.
    engine.Step(2);
    EXPECT_NEAR(ZORCrossPlatformInputManager::GetAxis("Tilt"), GetParam().expected, 1e-5f);
}

// atan2(side, −y) in degrees against the default full tilt of 25°.
INSTANTIATE_TEST_SUITE_P(
    Readings, TiltSteering,
    ::testing::Values(
        TiltCase{"Flat", ZORTiltInput::AxisOptions::ForwardAxis, {0, -1, 0}, 0.0f},
        TiltCase{"NoReading", ZORTiltInput::AxisOptions::ForwardAxis, {0, 0, 0}, 0.0f},
        // tan(12.5°) sideways: half the full tilt.
        TiltCase{"HalfRight", ZORTiltInput::AxisOptions::ForwardAxis, {0.2216947f, -1, 0}, 0.5f},
        TiltCase{"BeyondFullRight", ZORTiltInput::AxisOptions::ForwardAxis, {1, -1, 0}, 1.0f},
        TiltCase{"BeyondFullLeft", ZORTiltInput::AxisOptions::ForwardAxis, {-1, -1, 0}, -1.0f},
        TiltCase{"SidewaysReadsZ", ZORTiltInput::AxisOptions::SidewaysAxis, {1, -1, -0.2216947f}, -0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The reading is 45°, which is held at 1, and 1 × 800 gives 800.
TEST(TiltMouse, MousePositionMappingScalesByTheScreenWidth) {
    Engine engine;
    Screen::SetWidth(800);
    GameObject* go = GameObject::Create("Tilt");
    go->SetActive(false);
    auto* tilt = go->AddComponent<ZORTiltInput>();
    // Set while inactive, so enabling registers no axis for this mapping.
    tilt->mapping.type = ZORTiltInput::AxisMapping::MappingType::MousePositionX;
    go->SetActive(true);
    Input::SetScriptedAcceleration({1, -1, 0});
    engine.Step(2);
    EXPECT_FLOAT_EQ(ZORCrossPlatformInputManager::mousePosition().x, 800.0f);
    // The virtual mouse position belongs to the manager's input, so it is cleared by hand.
    ZORCrossPlatformInputManager::SetVirtualMousePositionX(0.0f);
    Input::Reset();
}

}  // namespace
