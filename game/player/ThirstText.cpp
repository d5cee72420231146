/*
 * Shows a thirst value on the HUD. Start prepares the object's GUIText and the remembered values,
 * and Update passes them with the current value to the shared headsup drawing code.
 */
#include "game/player/ThirstText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Screen.h"
#include "game/player/HeadsUpText.h"

REGISTER_COMPONENT(ThirstText, Behaviour) {
    FIELDS(thirstGui, oldThirstGui, textColor, horizontalOffset, verticalOffset, fontScale, guiTextComponent,
           oldWidth);
}

void ThirstText::Start() {
    guiTextComponent = gameObject()->GetComponent<GUIText>();
    if (guiTextComponent) headsup::StartValueText(*guiTextComponent, textColor, fontScale);
    oldThirstGui = -512.0f;
    oldWidth = static_cast<float>(Screen::width());
}

void ThirstText::Update() {
    // The pointer is null here if Start found no GUIText.
    headsup::DrawValueText(guiTextComponent.get(), "Thirst : ", thirstGui, oldThirstGui, oldWidth,
                           horizontalOffset, verticalOffset, fontScale);
}
