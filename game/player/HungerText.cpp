/*
 * Shows hungerGui on the GUIText of its own object, leaving comparison, layout and drawing to the
 * headsup helpers and keeping the last drawn value and width for them.
 */
#include "game/player/HungerText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Screen.h"
#include "game/player/HeadsUpText.h"

REGISTER_COMPONENT(HungerText, Behaviour) {
    FIELDS(hungerGui, oldHungerGui, textColor, horizontalOffset, verticalOffset, fontScale, guiTextComponent,
           oldWidth);
}

void HungerText::Start() {
    guiTextComponent = gameObject()->GetComponent<GUIText>();
    if (guiTextComponent) headsup::StartValueText(*guiTextComponent, textColor, fontScale);
    // Differs from any ordinary hunger value, so the first Update draws and places the text.
    oldHungerGui = -512.0f;
    oldWidth = static_cast<float>(Screen::width());
}

void HungerText::Update() {
    headsup::DrawValueText(guiTextComponent.get(), "Hunger : ", hungerGui, oldHungerGui, oldWidth,
                           horizontalOffset, verticalOffset, fontScale);
}
