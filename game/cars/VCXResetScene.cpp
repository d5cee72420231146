#include "game/cars/VCXResetScene.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXResetScene, Behaviour) {}
