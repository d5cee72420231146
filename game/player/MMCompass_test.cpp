/*
 * Checks the compass in two ways. The parameterised test builds a strip with four letters and a
 * rotated target, lets the engine run one step and compares Grade, Opposite and the letter
 * positions. The raw test calls TakeHeading directly, for headings outside a single turn.
 */
#include "game/player/MMCompass.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

struct HeadingCase {
    const char* name;
    float heading;
    int opposite, grade;
    float north, east, south, west;
};

class CompassHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(CompassHeading, PlacesTheFourLetters) {
    const HeadingCase c = GetParam();
    Engine engine;
    GameObject* strip = GameObject::Create("Compass");
    auto* compass = strip->AddComponent<MMCompass>();
    GameObject* letters[4];
    for (int i = 0; i < 4; ++i) letters[i] = GameObject::Create("Letter");
    compass->North = letters[0]->AddComponent<RectTransform>();
    compass->East = letters[1]->AddComponent<RectTransform>();
    compass->South = letters[2]->AddComponent<RectTransform>();
    compass->West = letters[3]->AddComponent<RectTransform>();
    GameObject* target = GameObject::Create("Player");
    target->transform()->SetEulerAngles(Vector3(0, c.heading, 0));
    compass->Target = target->transform();
    // Target and the letters must be assigned before this step, since the Update it runs reads
    // them to place the letters.
    engine.Step(1);
    EXPECT_EQ(compass->Opposite, c.opposite);
    EXPECT_EQ(compass->Grade, c.grade);
    EXPECT_FLOAT_EQ(compass->North->anchoredPosition().x, c.north);
    EXPECT_FLOAT_EQ(compass->East->anchoredPosition().x, c.east);
    EXPECT_FLOAT_EQ(compass->South->anchoredPosition().x, c.south);
    EXPECT_FLOAT_EQ(compass->West->anchoredPosition().x, c.west);
    EXPECT_FLOAT_EQ(compass->North->anchoredPosition().y, 0.0f);
}

// In the 350 case Grade is -10 and Opposite 350, so north lands at 20, east at 180 + 20 = 200,
// south at 360 - 700 = -340 and west at 540 - 700 = -160.
INSTANTIATE_TEST_SUITE_P(MMCompass, CompassHeading,
                         ::testing::Values(HeadingCase{"North", 0, 0, 0, 0, 180, 360, 540},
                                           HeadingCase{"East", 90, 90, 90, -180, 0, 180, 360},
                                           HeadingCase{"South", 180, 180, 180, -360, -180, 0, 180},
                                           HeadingCase{"NearlyNorth", 350, 350, -10, 20, 200, -340, -160}),
                         [](const ::testing::TestParamInfo<HeadingCase>& info) { return info.param.name; });

TEST(CompassHeadingRaw, TurnsBeyondOneTurnAreReduced) {
    Engine engine;
    auto* compass = GameObject::Create("Compass")->AddComponent<MMCompass>();
    // The fraction is cut off first, giving 725, and 725 % 360 leaves 5.
    compass->TakeHeading(725.4f);
    EXPECT_EQ(compass->Opposite, 5);
    EXPECT_EQ(compass->Grade, 5);
    // TakeHeading works on the absolute value, so Opposite is 200 and Grade 200 - 360 = -160.
    compass->TakeHeading(-200.0f);
    EXPECT_EQ(compass->Opposite, 200);
    EXPECT_EQ(compass->Grade, -160);
}

}  // namespace
