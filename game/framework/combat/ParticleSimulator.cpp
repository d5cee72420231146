/*
 * Registers a component with no fields and no behaviour of its own.
 */
#include "game/framework/combat/ParticleSimulator.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ParticleSimulator, Behaviour) {}
