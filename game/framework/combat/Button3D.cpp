#include "game/framework/combat/Button3D.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Button3D, GenericButton) {
    FIELDS(SpecialTag);
}
