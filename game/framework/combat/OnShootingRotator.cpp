#include "game/framework/combat/OnShootingRotator.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(OnShootingRotator, Behaviour) {
    FIELDS(rotationVector);
}
