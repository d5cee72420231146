#include "game/framework/combat/FPSCounter.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FPSCounter, Behaviour) {
    type.Field("timeBetweenUpdates", &FPSCounter::timeBetweenUpdates)
        .Field("acumulatedFPS", &FPSCounter::acumulatedFPS)
        .Field("actualFrames", &FPSCounter::actualFrames)
        .Field("timeleft", &FPSCounter::timeleft);
}
