/*
 * Follows one fade from setup to the removal of its owner, using separate objects for the overlay
 * and the fader so that the overlay can still be read afterwards.
 */
#include "game/player/PainFade.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/GUITexture.h"

namespace {

constexpr int kFps = 60;

TEST(PainFadeTest, TheOverlayFadesOutOverItsLengthThenTheFaderGoes) {
    Engine engine;
    GameObject* overlayObj = GameObject::Create("Pain overlay");
    GameObject* faderObj = GameObject::Create("Pain fade");
    auto* fade = faderObj->AddComponent<PainFade>();
    fade->painFadeObj = overlayObj;
    engine.Step(1);
    fade->FadeIn(Color(0.8f, 0.0f, 0.0f, 0.5f), nullptr, 1.0f);
    auto* overlay = overlayObj->GetComponent<GUITexture>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlayObj->layer(), 14);
    EXPECT_EQ(overlayObj->transform()->position(), Vector3(0.5f, 0.5f, 1000.0f));
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    Ref<GameObject> fader = faderObj;
    engine.Step(kFps / 2);
    EXPECT_NEAR(overlay->color.a, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(overlay->color.r, 0.8f);
    // Two frames beyond the full second leave room for rounding and for the removal.
    engine.Step(kFps / 2 + 2);
    EXPECT_NEAR(overlay->color.a, 0.0f, 1e-3f);
    EXPECT_FALSE(fader);
}

}  // namespace
