/*
 * Registers the contact killer as a component; its behaviour comes from GenericKiller.
 */
#include "game/city/pedestrians/GenericIndividualKiller.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericIndividualKiller, GenericKiller) {}
