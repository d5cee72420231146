#include "game/framework/combat/GuiElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/GUITexture.h"

REGISTER_COMPONENT(GuiElement, Behaviour) {
    FIELDS(fading, basePosition);
}

void GuiElement::Start() {
    basePosition = transform()->position();
}

// The texture keeps its own pixel inset: rewriting it from the texture and screen sizes in whole numbers
// would make it zero on every real screen.
void GuiElement::Update() {
    if (auto* texture = GetComponent<GUITexture>()) texture->color.a = kAlphaPerFading * fading;
}

void GuiElement::Show() {
    transform()->SetPosition(basePosition);
}

void GuiElement::Hide() {
    transform()->SetPosition(kHiddenPosition);
}

void GuiElement::SetFadingAndHide(float f, bool inc) {
    const float next = inc ? fading + f : fading - f;
    if (inc && next > 1.0f) {
        fading = 1.0f;
        Show();
        return;
    }
    if (!inc && next < 0.0f) {
        fading = 0.0f;
        Hide();
        return;
    }
    fading = next;
    if (fading <= 0.0f)
        Hide();
    else
        Show();
}

void GuiElement::SetFading(float f, bool inc) {
    if (inc)
        IncrementFading(f);
    else
        DecrementFading(f);
}

void GuiElement::IncrementFading(float f) {
    fading = std::min(fading + f, 1.0f);
}

void GuiElement::DecrementFading(float f) {
    fading = std::max(fading - f, 0.0f);
}
