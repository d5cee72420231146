/*
 * A changed text restarts a scale pop, which Update then plays frame by frame on top of the scale
 * taken in Start. The spline is built in Start only if scaleAnimation is on by then, so the flag
 * has to be set before the component starts.
 */
#include "game/framework/combat/CartoonScoreBoard2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(CartoonScoreBoard2D, Behaviour) {
    FIELDS(scaleAnimation, textComponent, baseScale, scaleSpline);
}

void CartoonScoreBoard2D::Start() {
    textComponent = GetComponent<Text>();
    baseScale = transform()->localScale();
    if (!scaleAnimation) return;
    scaleSpline = ::GenericSplineFunction();
    scaleSpline.AddPoint(Vector3::one, false);
    scaleSpline.AddPoint(Vector3::one * kPopScale, false);
    scaleSpline.AddPoint(Vector3::one, true);
    // Nothing moves until the first change.
    scaleSpline.ForceEnd();
}

void CartoonScoreBoard2D::Update() {
    if (!scaleAnimation) return;
    scaleSpline.UpdateUntilEnd(kPopSpeed * Time::deltaTime());
    const Vector3 p = scaleSpline.GetActualPoint();
    transform()->SetLocalScale(Vector3(p.x * baseScale.x, p.y * baseScale.y, 0.0f));
}

void CartoonScoreBoard2D::SetText(const std::string& t) {
    // An equal text returns before the restart, so a caller may pass the current score every frame
    // without the pop beginning again.
    if (!textComponent || textComponent->text == t) return;
    textComponent->text = t;
    RestartScaleAnimation();
}

void CartoonScoreBoard2D::SetColor(Color c) {
    if (textComponent) textComponent->color = c;
}

void CartoonScoreBoard2D::RestartScaleAnimation() {
    if (scaleAnimation) scaleSpline.Restart();
}
