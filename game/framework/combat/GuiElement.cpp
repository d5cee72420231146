#include "game/framework/combat/GuiElement.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GuiElement, Behaviour) {
    FIELDS(fading, basePosition);
}
