/*
 * Shows a score text that fades and, if scaleAnimation is set, bounces in size when the text
 * changes. StartExtended stores the resting scale and builds a three-point spline of scale
 * factors; SetText restarts that spline, and UpdateExtended advances it and applies the result.
 */
#include "game/framework/foundation/GuiScore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(GuiScore, GuiGeneric) {
    FIELDS(scaleAnimation, inverseAnimation, textComponent, baseScale, scaleSpline);
}

namespace {
// Time units the bounce advances per second: 2 segments of 400 samples in half a second.
constexpr float kBounceSpeed = 4000.0f;
// These are factors on baseScale, not absolute scales.
const Vector3 kRest(1.0f, 1.0f, 1.0f);
const Vector3 kSwell(1.5f, 1.5f, 1.5f);
const Vector3 kShrink(0.5f, 0.5f, 0.5f);
}  // namespace

void GuiScore::StartExtended() {
    textComponent = GetComponent<::Text>();
    baseScale = transform()->localScale();
    if (!scaleAnimation) return;
    scaleSpline.Clear();
    scaleSpline.AddPoint(kRest, false);
    scaleSpline.AddPoint(inverseAnimation ? kShrink : kSwell, false);
    scaleSpline.AddPoint(kRest, true);
    // Puts the spline at its end, so the element rests until SetText restarts it.
    scaleSpline.ForceEnd();
}

void GuiScore::SetText(const std::string& t) {
    // Callers may pass the same score every frame without holding the bounce at its start.
    if (!textComponent || textComponent->text == t) return;
    textComponent->text = t;
    if (scaleAnimation) scaleSpline.Restart();
}

void GuiScore::SetColor(const Color& c) {
    if (textComponent) textComponent->color = c;
}

void GuiScore::UpdateExtended() {
    if (scaleAnimation) {
        scaleSpline.UpdateUntilEnd(Time::deltaTime() * kBounceSpeed);
        const Vector3 p = scaleSpline.GetActualPoint();
        // With a base scale of 2, the swell peaks at 2 * 1.5 = 3. z is written as 0 whatever the
        // base.
        transform()->SetLocalScale(Vector3(p.x * baseScale.x, p.y * baseScale.y, 0.0f));
    }
    if (textComponent) textComponent->color.a = fading;
}
