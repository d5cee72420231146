/*
 * Covers the screen with black on enabling, holds it, then lowers the image's alpha to zero and
 * deactivates the object. Because the work starts in OnEnable, activating the object again replays
 * it.
 */
#include "game/menus/LevelLoadFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(LevelLoadFade, Behaviour) {
    FIELDS(imagetexture, tempColor);
}

namespace {

constexpr float kHold = 2.0f;      // seconds of full black
constexpr float kFadeTime = 3.0f;  // seconds from black to clear

}  // namespace

void LevelLoadFade::OnEnable() {
    if (!imagetexture) imagetexture = GetComponent<Image>();
    if (imagetexture) imagetexture->color = Color(0.0f, 0.0f, 0.0f, 1.0f);
    StartRoutine(FadeIn());
}

Routine LevelLoadFade::FadeIn() {
    co_await WaitForSeconds(kHold);
    float t = 0.0f;
    float alpha = 1.0f;
    while (t < kFadeTime) {
        co_await nullptr;
        t += Time::deltaTime();
        // Half the fade time, t = 1.5, gives 0.5. The clamp turns the last frame's overshoot into
        // exactly 0, which the check after the loop relies on.
        alpha = Mathf::Clamp01(1.0f - t / kFadeTime);
        tempColor.a = alpha;
        if (imagetexture) imagetexture->color = Color(tempColor.r, tempColor.g, tempColor.b, alpha);
    }
    if (alpha <= 0.0f) gameObject()->SetActive(false);
}
