// The score board that pops when its text changes.
#include "game/framework/combat/CartoonScoreBoard2D.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace {

TEST(CartoonScoreBoard, TheScoreBoardPopsOnlyWhenItsTextChanges) {
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    GameObject* go = GameObject::Create("Board");
    go->AddComponent<Text>();
    auto* board = go->AddComponent<CartoonScoreBoard2D>();
    // Has to be set before Start runs, since the spline is built there only when the flag is on.
    board->scaleAnimation = true;
    engine.Step(2);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f) << "still until the first change";
    board->SetText("120$");
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        engine.Step(1);
        largest = std::max(largest, go->transform()->localScale().x);
    }
    // The peak is 1.5, but frames may fall on either side of it, so a largest value above 1.3 is
    // enough.
    EXPECT_GT(largest, 1.3f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-3f) << "and back";
    // SetText returns before the restart, so the finished spline stays at its end.
    board->SetText("120$");
    engine.Step(2);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-3f) << "the same text does not pop";
}

}  // namespace
