#include "game/player/BWEffect.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BWEffect, Behaviour) {
    FIELDS(intensity, material);
}
