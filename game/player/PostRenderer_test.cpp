/*
 * Checks the tape effect's starting values and then drives StepTape directly, without rendering a
 * picture. The tests write a parameter into the material, step, and read it back, which works
 * because the effect keeps its state there. The two tests of random behaviour set the seed first,
 * so their draws repeat from run to run.
 */
#include "game/player/PostRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

namespace {

TEST(TapeLook, StartsWithItsRecipe) {
    Engine engine;
    auto* tape = GameObject::Create("Camera")->AddComponent<PostRenderer>();
    ASSERT_TRUE(tape->_material);
    EXPECT_FLOAT_EQ(tape->_material->GetFloat("_OffsetColor"), 0.01f);
    EXPECT_FLOAT_EQ(tape->_material->GetFloat("_OffsetDistortion"), 480.0f);
    EXPECT_FLOAT_EQ(tape->_material->GetFloat("_Intensity"), 0.74f);
}

// The colour fringe decays by 0.001 a frame down to 0.003, then waits for its 1-in-400 chance.
TEST(TapeLook, TheColourFringeDecaysThenWaits) {
    Engine engine;
    Random::InitState(3);
    auto* tape = GameObject::Create("Camera")->AddComponent<PostRenderer>();
    Material* m = tape->_material.get();
    m->SetFloat("_OffsetColor", 0.004f);
    tape->StepTape();
    EXPECT_NEAR(m->GetFloat("_OffsetColor"), 0.003f, 1e-6f);
    int flares = 0;
    for (int i = 0; i < 4000; ++i) {
        // Put back to the floor each time, so each of the 4000 steps has the same chance to flare.
        // About 4000 / 400 = 10 flares are expected, and the bounds below leave room for chance.
        m->SetFloat("_OffsetColor", 0.003f);
        tape->StepTape();
        const float c = m->GetFloat("_OffsetColor");
        if (c != 0.003f) {
            ++flares;
            EXPECT_GE(c, 0.003f);
            EXPECT_LE(c, 0.01f);
        }
    }
    EXPECT_GT(flares, 2);
    EXPECT_LT(flares, 30) << "about one frame in 400";
}

TEST(TapeLook, AVerticalJumpShrinksBackToRest) {
    Engine engine;
    Random::InitState(9);
    auto* tape = GameObject::Create("Camera")->AddComponent<PostRenderer>();
    Material* m = tape->_material.get();
    m->SetFloat("_OffsetPosY", 0.01f);
    float last = 0.01f;
    // Each step takes away a random share of the offset, half on average, so twenty steps bring
    // 0.01 well under 0.001.
    for (int i = 0; i < 20; ++i) {
        tape->StepTape();
        const float p = m->GetFloat("_OffsetPosY");
        EXPECT_LE(p, last);
        EXPECT_GE(p, 0.0f);
        last = p;
    }
    EXPECT_LT(last, 0.001f);
}

}  // namespace
