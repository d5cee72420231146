#include "game/player/BWEffect.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BWEffect, Behaviour) {
    type.Field("intensity", &BWEffect::intensity).Field("material", &BWEffect::material);
}
