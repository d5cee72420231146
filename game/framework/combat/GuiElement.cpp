#include "game/framework/combat/GuiElement.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GuiElement, Behaviour) {
    type.Field("fading", &GuiElement::fading).Field("basePosition", &GuiElement::basePosition);
}
