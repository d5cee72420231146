#include "game/framework/combat/PlayerMovementSound.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(PlayerMovementSound, Behaviour) {
    FIELDS(previousPosition);
}
