#include "game/player/ElevatorCrushCollider.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ElevatorCrushCollider, Behaviour) {
    type.Field("squishSnd", &ElevatorCrushCollider::squishSnd)
        .Field("fxPlayed", &ElevatorCrushCollider::fxPlayed)
        .Field("crushTime", &ElevatorCrushCollider::crushTime);
}
