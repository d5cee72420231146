#include "game/framework/foundation/GuiImageRotator.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GuiImageRotator, Behaviour) {
    FIELDS(rotationVector);
}
