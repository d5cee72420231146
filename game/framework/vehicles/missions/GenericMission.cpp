#include "game/framework/vehicles/missions/GenericMission.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericMission::cState, "inactive", "initialising", "working", "finishing", "paying", "done");
REGISTER_COMPONENT(GenericMission, GenericObjectBase) {
    FIELDS(index, missionText, missionPayment, missionEnabled, showAdsOnEnd, startingTextOn, startingSoundOn,
           endingTextOn, endingSoundOn, linkedMission, cantBeStarted, state, counterFinishingAndPaying,
           splineForVisuals, weAreInsideMissionTriggerCounter);
}
