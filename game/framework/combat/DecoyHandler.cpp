#include "game/framework/combat/DecoyHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DecoyHandler, Behaviour) {
    FIELDS(allowDecoyThrowing);
}
