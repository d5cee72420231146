/*
 * Runs the component in an engine stepped at a simulated 50 frames per second and checks the
 * alpha, a whole pop and a restart with the animation off. The fixture sets the uneven scale (2,
 * 4, 1) before the first step, because Start takes the base scale from the transform.
 */
#include "game/framework/combat/CartoonImage2D.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {

class CartoonImage : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Score");
        go->transform()->SetLocalScale(Vector3(2, 4, 1));
        image = go->AddComponent<Image>();
        cartoon = go->AddComponent<CartoonImage2D>();
        engine.Step(1);
    }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    Image* image = nullptr;
    CartoonImage2D* cartoon = nullptr;
};

TEST_F(CartoonImage, DrawsItsImageAtItsFading) {
    EXPECT_EQ(cartoon->GetImageComponent(), image);
    cartoon->SetFading(0.4f);
    engine.Step(1);
    EXPECT_FLOAT_EQ(image->color.a, 0.4f);
}

TEST_F(CartoonImage, APopGoesFromHalfPastOneAndAHalfBackToItsOwnSize) {
    cartoon->scaleAnimation = true;
    // This step builds the spline already at its end, so the x scale is still the base of 2.
    engine.Step(1);
    EXPECT_NEAR(cartoon->transform()->localScale().x, 2.0f, 1e-3f);
    cartoon->RestartScaleAnimation();
    float smallest = 10.0f;
    float largest = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        engine.Step(1);
        smallest = std::min(smallest, cartoon->transform()->localScale().x);
        largest = std::max(largest, cartoon->transform()->localScale().x);
    }
    // Multipliers 0.5 and 1.5 on a base of 2 give 1 and 3; the looser limits allow for frames that
    // do not land on the extremes.
    EXPECT_LT(smallest, 1.2f);
    EXPECT_GT(largest, 2.8f);
    EXPECT_NEAR(cartoon->transform()->localScale().x, 2.0f, 1e-3f);
    EXPECT_NEAR(cartoon->transform()->localScale().y, 4.0f, 1e-3f);
}

TEST_F(CartoonImage, WithoutAScaleAnimationARestartChangesNothing) {
    cartoon->RestartScaleAnimation();
    engine.Step(10);
    EXPECT_EQ(cartoon->transform()->localScale(), Vector3(2, 4, 1));
}

}  // namespace
