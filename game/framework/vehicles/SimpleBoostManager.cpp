#include "game/framework/vehicles/SimpleBoostManager.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(SimpleBoostManager, Behaviour) {
    FIELDS(boostKeyCode);
}
