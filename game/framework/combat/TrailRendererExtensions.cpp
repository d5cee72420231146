#include "game/framework/combat/TrailRendererExtensions.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(TrailRendererExtensions) {}
