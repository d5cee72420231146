#include "game/framework/combat/DecoyHandler.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DecoyHandler, Behaviour) {
    type.Field("allowDecoyThrowing", &DecoyHandler::allowDecoyThrowing);
}
