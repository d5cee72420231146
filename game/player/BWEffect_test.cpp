/*
 * Drives BWEffect::OnRenderImage directly with null images and reads the material back: a nonzero
 * intensity reaches _bwBlend, while a zero intensity leaves the value of the earlier call in
 * place.
 */
#include "game/player/BWEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

TEST(BlackAndWhite, BlendsByItsIntensityAndCopiesAtZero) {
    Engine engine;
    auto* bw = GameObject::Create("Camera")->AddComponent<BWEffect>();
    ASSERT_TRUE(bw->material);
    bw->intensity = 0.6f;
    bw->OnRenderImage(nullptr, nullptr);
    EXPECT_FLOAT_EQ(bw->material->GetFloat("_bwBlend"), 0.6f);
    bw->intensity = 0.0f;
    bw->OnRenderImage(nullptr, nullptr);
    EXPECT_FLOAT_EQ(bw->material->GetFloat("_bwBlend"), 0.6f) << "at 0 the picture is copied, not blended";
}

}  // namespace
