/*
 * Static counters outlive scene objects, so destroying this component resets two of them.
 */
#include "game/framework/combat/BasicCounters.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(BasicCounters, Behaviour) {}

void BasicCounters::OnDestroy() {
    NUM_KILLED_ENEMIES_PER_SCENE = 0;
    NUM_KILLED_ENEMIES_PER_WAVE = 0;
}
