#include "game/framework/vehicles/missions/GenericMission.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericMission::cState, "inactive", "initialising", "working", "finishing", "paying", "done");
REGISTER_COMPONENT(GenericMission, GenericObjectBase) {
    type.Field("index", &GenericMission::index)
        .Field("missionText", &GenericMission::missionText)
        .Field("missionPayment", &GenericMission::missionPayment)
        .Field("missionEnabled", &GenericMission::missionEnabled)
        .Field("showAdsOnEnd", &GenericMission::showAdsOnEnd)
        .Field("startingTextOn", &GenericMission::startingTextOn)
        .Field("startingSoundOn", &GenericMission::startingSoundOn)
        .Field("endingTextOn", &GenericMission::endingTextOn)
        .Field("endingSoundOn", &GenericMission::endingSoundOn)
        .Field("linkedMission", &GenericMission::linkedMission)
        .Field("cantBeStarted", &GenericMission::cantBeStarted)
        .Field("state", &GenericMission::state)
        .Field("counterFinishingAndPaying", &GenericMission::counterFinishingAndPaying)
        .Field("splineForVisuals", &GenericMission::splineForVisuals)
        .Field("weAreInsideMissionTriggerCounter", &GenericMission::weAreInsideMissionTriggerCounter);
}
