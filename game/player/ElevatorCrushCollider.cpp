#include "game/player/ElevatorCrushCollider.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ElevatorCrushCollider, Behaviour) {
    FIELDS(squishSnd, fxPlayed, crushTime);
}
