/*
 * Runs the hunger and thirst texts through one shared test of content, placement, font size and
 * redraw. Each row supplies a function that adds its component and hands back a pointer to the
 * value, so the test body needs no knowledge of the type.
 */
#include "game/player/HungerText.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/ui/GUIText.h"
#include "game/player/ThirstText.h"

namespace {

// Hunger and thirst share one rule; each row names the component and the value it shows.
struct NeedCase {
    const char* name;
    std::function<float*(GameObject&)> add;  // adds the component, returns its value field
    const char* expected;
};

void PrintTo(const NeedCase& c, std::ostream* os) {
    *os << c.name;
}

class NeedText : public ::testing::TestWithParam<NeedCase> {
  protected:
    // The screen size is static and would carry over into later tests.
    void TearDown() override { Screen::SetSize(1280, 720); }
    Engine engine;
};

TEST_P(NeedText, ShowsTheValueAndPlacesItByScreenSize) {
    Screen::SetSize(1000, 500);
    GameObject* go = GameObject::Create("NeedHud");
    GUIText* text = go->AddComponent<GUIText>();
    // The value is set before the first step, so the first Update already draws 42.
    float* value = GetParam().add(*go);
    *value = 42.0f;
    engine.Step(1);
    EXPECT_EQ(text->text, GetParam().expected);
    EXPECT_FLOAT_EQ(text->pixelOffset.x, 0.0425f * 1000.0f);
    EXPECT_FLOAT_EQ(text->pixelOffset.y, 0.075f * 500.0f);
    EXPECT_EQ(text->fontSize, 16);  // 0.032 × 500
    // Unchanged value and width: nothing is redrawn.
    text->text = "stale";
    engine.Step(1);
    EXPECT_EQ(text->text, "stale");
    // Only the width changes here, which is enough to replace "stale" and move the x offset from
    // 42.5 to 34.
    Screen::SetSize(800, 500);
    engine.Step(1);
    EXPECT_EQ(text->text, GetParam().expected);
    EXPECT_FLOAT_EQ(text->pixelOffset.x, 0.0425f * 800.0f);
}

// The pointers lead into the added components, so they hold only as long as those live.
INSTANTIATE_TEST_SUITE_P(
    HeadsUp, NeedText,
    ::testing::Values(NeedCase{"Hunger",
                               [](GameObject& go) { return &go.AddComponent<HungerText>()->hungerGui; },
                               "Hunger : 42"},
                      NeedCase{"Thirst",
                               [](GameObject& go) { return &go.AddComponent<ThirstText>()->thirstGui; },
                               "Thirst : 42"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
