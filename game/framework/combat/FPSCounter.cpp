#include "game/framework/combat/FPSCounter.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FPSCounter, Behaviour) {
    FIELDS(timeBetweenUpdates, acumulatedFPS, actualFrames, timeleft);
}
