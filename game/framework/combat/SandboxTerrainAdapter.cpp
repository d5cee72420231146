/*
 * Registers the component without fields, so scenes can still name it.
 */
#include "game/framework/combat/SandboxTerrainAdapter.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(SandboxTerrainAdapter, Behaviour) {}
