#include "game/framework/combat/OnShootingRotator.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(OnShootingRotator, Behaviour) {
    type.Field("rotationVector", &OnShootingRotator::rotationVector);
}
