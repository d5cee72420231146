#include "game/npc/MoveTrigger.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"

REGISTER_COMPONENT(MoveTrigger, Behaviour) {
    FIELDS(npcToMove, movePosition, runToGoal, moved, rotated, nextMoveTrigger, isStartingTrigger, followSnds,
           followVol);
}
