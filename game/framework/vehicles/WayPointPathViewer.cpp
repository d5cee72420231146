/*
 * Registers a component that adds no behaviour of its own.
 */
#include "game/framework/vehicles/WayPointPathViewer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WayPointPathViewer, Behaviour) {}
