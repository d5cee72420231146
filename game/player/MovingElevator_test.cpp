/*
 * Steps the lift through an engine frame by frame and reads its height back to check where it
 * turns, how fast it goes and that it obeys the time scale. Lift() gives the tests the same 5 m of
 * travel.
 */
#include "game/player/MovingElevator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

class LiftTest : public ::testing::Test {
  protected:
    // A lift starting at 10 m whose lower end is at 5 m, 0.05 m per 1/60 s.
    MovingElevator* Lift() {
        GameObject* bottom = GameObject::Create("Bottom");
        bottom->transform()->SetPosition(Vector3(0, 5, 0));
        GameObject* go = GameObject::Create("Lift");
        go->transform()->SetPosition(Vector3(0, 10, 0));
        MovingElevator* lift = go->AddComponent<MovingElevator>();
        lift->pointB = bottom->transform();
        lift->speed = 0.05f;
        return lift;
    }
    float Height(const MovingElevator* lift) const { return lift->transform()->position().y; }
    Engine engine;
};

TEST_F(LiftTest, RisesOneStepThenTravelsDownAndBack) {
    MovingElevator* lift = Lift();
    engine.Step(1);
    EXPECT_GT(Height(lift), 10.0f);
    float lowest = Height(lift);
    float highestAfterTurn = 0.0f;
    // 5 m at 0.05 m a frame is about 100 frames one way, so 720 frames hold several round trips.
    for (int i = 0; i < 60 * 12; ++i) {
        engine.Step(1);
        lowest = std::min(lowest, Height(lift));
        // Heights count only once the lower end has been passed; otherwise the starting height
        // would satisfy the check by itself.
        if (lowest < 5.0f) highestAfterTurn = std::max(highestAfterTurn, Height(lift));
    }
    // A turn comes after an end is passed, so up to one 0.05 m step of overshoot is allowed.
    EXPECT_NEAR(lowest, 5.0f, 0.06f);
    EXPECT_NEAR(highestAfterTurn, 10.0f, 0.06f);
}

TEST_F(LiftTest, SpeedIsPerSixtiethOfASecond) {
    MovingElevator* lift = Lift();
    engine.Step(3);  // past the first rising step, going down
    const float before = Height(lift);
    engine.Step(60);
    // The 3 m covered here end well above the 5 m mark, so no turn disturbs the measurement.
    EXPECT_NEAR(before - Height(lift), 0.05f * 60.0f, 0.01f);
}

TEST_F(LiftTest, AStoppedClockDoesNotMoveIt) {
    MovingElevator* lift = Lift();
    engine.Step(3);
    Time::SetTimeScale(0.0f);
    const float before = Height(lift);
    engine.Step(30);
    EXPECT_FLOAT_EQ(Height(lift), before);
    Time::SetTimeScale(1.0f);
}

}  // namespace
