/*
 * Checks the two rules of the fade value. A table of cases covers the clamp, including limits that
 * cross, and a separate test calls the manual update by hand to follow a countdown from fade-in to
 * switch-off.
 */
#include "game/framework/foundation/GuiGeneric.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

struct ClampCase {
    const char* name;
    float minFading;
    float maxFading;
    float written;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must share ClampCase's namespace;
// failures then show the case name instead of raw bytes.
void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class FadingClamp : public ::testing::TestWithParam<ClampCase> {
  protected:
    Engine engine;
};

TEST_P(FadingClamp, LowerBoundIsAppliedLast) {
    auto* gui = GameObject::Create("Gui")->AddComponent<GuiGeneric>();
    gui->minFading = GetParam().minFading;
    gui->maxFading = GetParam().maxFading;
    gui->SetFading(GetParam().written);
    EXPECT_FLOAT_EQ(gui->Fading(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FadingClamp,
                         ::testing::Values(ClampCase{"Inside", 0.0f, 1.0f, 0.4f, 0.4f},
                                           ClampCase{"AboveMax", 0.0f, 1.0f, 3.0f, 1.0f},
                                           ClampCase{"BelowMin", 0.2f, 1.0f, -1.0f, 0.2f},
                                           ClampCase{"MinAboveMaxHigh", 0.8f, 0.3f, 5.0f, 0.8f},
                                           ClampCase{"MinAboveMaxLow", 0.8f, 0.3f, -5.0f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FadingManual, ShowsWhileTheCounterRunsThenFadesOutAndSwitchesOff) {
    Engine engine{EngineOptions{.simulatedFps = 10.0f}};
    GameObject* go = GameObject::Create("Message");
    auto* gui = go->AddComponent<GuiGeneric>();
    engine.Step(1);  // frames of 0.1 s from here
    gui->SetFading(0.0f);
    gui->SetManualEnabledCounter(0.25f);
    // Three calls while the counter runs (0.25, 0.15, 0.05), then two fading out.
    const float expected[] = {0.5f, 1.0f, 1.0f, 0.5f, 0.0f};
    // The engine is not stepped in this loop, so each call subtracts the same 0.1 s. After the
    // third call the counter is about -0.05, and the fourth takes fading from 1.0 to 0.5.
    for (float e : expected) {
        gui->ManualEnabledUpdate(0.5f);
        EXPECT_FLOAT_EQ(gui->Fading(), e);
    }
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
