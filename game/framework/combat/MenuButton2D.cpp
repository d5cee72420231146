/*
 * Passes a detected press to the menu singleton, and drops it while no menu exists.
 */
#include "game/framework/combat/MenuButton2D.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MenuHandler.h"

REGISTER_COMPONENT(MenuButton2D, Button2D) {}

void MenuButton2D::DoWhenDetected() {
    if (auto* menu = ::MenuHandler::Singleton.get()) menu->HandleButton(this);
}
