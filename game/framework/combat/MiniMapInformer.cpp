#include "game/framework/combat/MiniMapInformer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MiniMapInformer, Behaviour) {}
