/*
 * Enlists objects in the pedestrian handler when they start and lets them use its working distance
 * unless they have their own.
 */
#include "game/city/pedestrians/GenericObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/BasicFunctions.h"
#include "game/city/pedestrians/IndividualHandler.h"

REGISTER_COMPONENT(pedestrians::GenericObject, GenericObjectBase) {}

namespace pedestrians {

void GenericObject::StartExtended() {
    if (IndividualHandler* handler = IndividualHandler::Singleton.get())
        handler->genericObjectList.emplace_back(this);
    else
        BasicFunctions::WarnNoHandler();
}

float GenericObject::GetWorkingDistance() {
    IndividualHandler* handler = IndividualHandler::Singleton.get();
    // Zero means no distance of its own; without a handler that zero is returned unchanged.
    if (handler && manualWorkingDistance == 0.0f) return handler->workingDistance;
    return manualWorkingDistance;
}

}  // namespace pedestrians
