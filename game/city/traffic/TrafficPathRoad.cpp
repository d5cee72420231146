/*
 * Registers an empty marker component, which TrafficPathSpline looks for on ground hits.
 */
#include "game/city/traffic/TrafficPathRoad.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(TrafficPathRoad, Behaviour) {}
