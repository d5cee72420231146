#include "game/npc/MoveTrigger.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"

REGISTER_COMPONENT(MoveTrigger, Behaviour) {
    type.Field("npcToMove", &MoveTrigger::npcToMove)
        .Field("movePosition", &MoveTrigger::movePosition)
        .Field("runToGoal", &MoveTrigger::runToGoal)
        .Field("moved", &MoveTrigger::moved)
        .Field("rotated", &MoveTrigger::rotated)
        .Field("nextMoveTrigger", &MoveTrigger::nextMoveTrigger)
        .Field("isStartingTrigger", &MoveTrigger::isStartingTrigger)
        .Field("followSnds", &MoveTrigger::followSnds)
        .Field("followVol", &MoveTrigger::followVol);
}
