/*
 * Puts a tinted texture over the screen and lowers its alpha in a routine. Both entry points
 * prepare the overlay through ShowOverlay and start Fade, which may first wait for the player's
 * low-life state to end. Without painFadeObj nothing starts, and the fader object is then not
 * destroyed.
 */
#include "game/player/PainFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/GUITexture.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(PainFade, Behaviour) {
    FIELDS(painFadeObj);
}

namespace {
constexpr int kOverlayLayer = 14;
const Vector3 kScreenCentreInFront(0.5f, 0.5f, 1000.0f);
}  // namespace

// The overlay is tinted through the screen texture's colour: the engine's textures are not written
// pixel by pixel, and a tint of the whole texture shows the same colour.
GUITexture* PainFade::ShowOverlay(Texture* fadeTexture) {
    if (!painFadeObj) return nullptr;
    painFadeObj->SetLayer(kOverlayLayer);
    GUITexture* overlay = painFadeObj->GetComponent<GUITexture>();
    // An overlay left by an earlier fade is reused.
    if (!overlay) overlay = painFadeObj->AddComponent<GUITexture>();
    painFadeObj->transform()->SetPosition(kScreenCentreInFront);
    overlay->texture = fadeTexture;
    return overlay;
}

void PainFade::FadeIn(Color colour, Texture* fadeTexture, float fadeLength) {
    if (GUITexture* overlay = ShowOverlay(fadeTexture))
        StartRoutine(Fade(overlay, colour, fadeLength, false));
}

void PainFade::FadeInlowlife(Color /*colour*/, Texture* fadeTexture, float fadeLength) {
    if (GUITexture* overlay = ShowOverlay(fadeTexture))
        StartRoutine(Fade(overlay, Color(1.0f, 1.0f, 1.0f, 1.0f), fadeLength, true));
}

Routine PainFade::Fade(GUITexture* overlay, Color colour, float fadeLength, bool waitForLowLife) {
    // The overlay can be destroyed while the routine is suspended, so it is held by a Ref that is
    // tested again after each wait.
    Ref<GUITexture> shown = overlay;
    Color tint = colour;
    // Alpha 0 keeps the overlay invisible until the fade loop begins, including during the
    // low-life wait.
    tint.a = 0.0f;
    shown->color = tint;
    const float alpha = Mathf::Clamp01(colour.a);
    if (waitForLowLife) {
        GameObject* playerObj = CameraControl::MainCameraPlayer();
        Ref<FPSPlayer> player = playerObj ? playerObj->GetComponent<FPSPlayer>() : nullptr;
        while (player && player->lowlife) co_await nullptr;
    }
    // A fadeLength of zero or less skips the loop, and with it the division, and goes straight to
    // the removal.
    for (float elapsed = 0.0f; elapsed < fadeLength;) {
        elapsed += Time::deltaTime();
        // With a starting alpha of 0.5 and half the length elapsed, this gives 0.25.
        tint.a = Mathf::Clamp01(1.0f - elapsed / fadeLength) * alpha;  // the last step may overshoot
        if (shown) shown->color = tint;
        co_await nullptr;
    }
    Object::Destroy(gameObject());
}
