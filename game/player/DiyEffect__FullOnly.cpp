/*
 * Registers the component without fields or methods, so scenes can name it.
 */
#include "game/player/DiyEffect__FullOnly.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DiyEffect__FullOnly, Behaviour) {}
