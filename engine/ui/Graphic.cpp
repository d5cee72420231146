/*
 * Gives canvas elements a colour and a tint that can fade over time. Starting a fade records its
 * two ends, AdvanceCrossFade moves the tint between them on each call, and drawColor() multiplies
 * the result with the element's own colour, which fades never change.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    // The search starts at this object and climbs, so the nearest canvas wins; null means there is
    // none above.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    if (!useAlpha) to.a = tint_.a;
    // Starting from the tint shown now lets a new fade interrupt a running one without a jump.
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeUnscaled_ = ignoreTimeScale;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = duration > 0.0f ? duration : 0.0f;
    if (fadeDuration_ == 0.0f) tint_ = fadeTo_;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Red, green and blue are held at their present values, so a colour fade still under way stops
    // where it is.
    Color to = tint_;
    to.a = alpha;
    CrossFadeColor(to, duration, ignoreTimeScale, true);
}

void Graphic::AdvanceCrossFade(float deltaTime, float unscaledDeltaTime) {
    // Also covers instant fades and elements that never faded, where both values are 0.
    if (fadeElapsed_ >= fadeDuration_) return;
    fadeElapsed_ += fadeUnscaled_ ? unscaledDeltaTime : deltaTime;
    float t = fadeDuration_ > 0.0f ? fadeElapsed_ / fadeDuration_ : 1.0f;
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
}

Color Graphic::drawColor() const {
    return Color(color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a);
}

void Graphic::Paint(UIPainter& /*painter*/, const Color& /*tint*/) const {}

void Graphic::Reflect(TypeBuilder<Graphic>& type) {
    FIELDS(color, raycastTarget);
}

REGISTER_COMPONENT(Graphic, Behaviour) {
    Graphic::Reflect(type);
}
