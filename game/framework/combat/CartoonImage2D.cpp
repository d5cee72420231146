/*
 * Each frame the image's alpha is set to the current fading and, with scaleAnimation on, a spline
 * of multipliers is advanced and applied to the scale captured in Start. RestartScaleAnimation
 * only rewinds that spline; the movement appears in the Update calls that follow. Whichever of the
 * two needs the spline first builds it.
 */
#include "game/framework/combat/CartoonImage2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(CartoonImage2D, Behaviour) {
    FIELDS(scaleAnimation, scaleAnimationRange, scaleAnimationSpeed, imageComponent, baseScale, fading,
           scaleSpline);
}

void CartoonImage2D::Start() {
    imageComponent = GetComponent<Image>();
    baseScale = transform()->localScale();
}

void CartoonImage2D::Update() {
    if (imageComponent) imageComponent->color.a = fading;
    if (!scaleAnimation) return;
    EnsureScaleSpline();
    scaleSpline.UpdateUntilEnd(scaleAnimationSpeed * Time::deltaTime());
    const Vector3 p = scaleSpline.GetActualPoint();
    // A base x of 2 and a spline point of 0.5 draw the image at 1; z is set to 1 whatever the base
    // holds.
    transform()->SetLocalScale(Vector3(p.x * baseScale.x, p.y * baseScale.y, 1.0f));
}

void CartoonImage2D::IncrementFading(float f) {
    fading = std::min(fading + f, 1.0f);
}

void CartoonImage2D::DecrementFading(float f) {
    fading = std::max(fading - f, 0.0f);
}

void CartoonImage2D::CreateScaleAnimationSpline() {
    scaleSpline.Clear();
    scaleSpline.AddPoint(Vector3::one * scaleAnimationRange.x, false);
    scaleSpline.AddPoint(Vector3::one * scaleAnimationRange.y, false);
    scaleSpline.AddPoint(Vector3::one, true);
    // A newly built spline rests at its last point, Vector3::one, so the image keeps its own size
    // until a restart.
    scaleSpline.ForceEnd();
}

void CartoonImage2D::RestartScaleAnimation() {
    if (!scaleAnimation) return;
    EnsureScaleSpline();
    scaleSpline.Restart();
}

void CartoonImage2D::EnsureScaleSpline() {
    if (scaleSpline.keyPointCount == 0) CreateScaleAnimationSpline();
}
