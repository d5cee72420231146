#include "game/city/pedestrians/IndividualHandler.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericObject.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/ScaryZone.h"

REGISTER_COMPONENT(IndividualHandler, Behaviour) {
    type.Field("drawPathsInRealTime", &IndividualHandler::drawPathsInRealTime)
        .Field("workingDistance", &IndividualHandler::workingDistance)
        .Field("maxPool", &IndividualHandler::maxPool)
        .Field("maxDensity", &IndividualHandler::maxDensity)
        .Field("noNavMeshHandle", &IndividualHandler::noNavMeshHandle)
        .Field("fixedYForIndividuals", &IndividualHandler::fixedYForIndividuals)
        .Field("individualsScaleMultiplier", &IndividualHandler::individualsScaleMultiplier)
        .Field("individualsSpeedMultiplier", &IndividualHandler::individualsSpeedMultiplier)
        .Field("createScaryZonesOnIndividualsHit", &IndividualHandler::createScaryZonesOnIndividualsHit)
        .Field("scaryTime", &IndividualHandler::scaryTime)
        .Field("scaryRadious", &IndividualHandler::scaryRadious)
        .Field("jumpForGenericObjectCounter", &IndividualHandler::jumpForGenericObjectCounter)
        .Field("jumpForIndividualPathPoint", &IndividualHandler::jumpForIndividualPathPoint)
        .Field("forceNoJumpForGenericObject", &IndividualHandler::forceNoJumpForGenericObject)
        .Field("ignorePedestriansCollidersEnabled", &IndividualHandler::ignorePedestriansCollidersEnabled)
        .Field("pedestrianCollisionsEnabled", &IndividualHandler::pedestrianCollisionsEnabled)
        .Field("specialCollisionsMode", &IndividualHandler::specialCollisionsMode)
        .Field("maleScreamSoundList", &IndividualHandler::maleScreamSoundList)
        .Field("femaleScreamSoundList", &IndividualHandler::femaleScreamSoundList)
        .Field("maleScreamAudiosourceIndex", &IndividualHandler::maleScreamAudiosourceIndex)
        .Field("maleScreamAudiosourceList", &IndividualHandler::maleScreamAudiosourceList)
        .Field("femaleScreamAudiosourceIndex", &IndividualHandler::femaleScreamAudiosourceIndex)
        .Field("femaleScreamAudiosourceList", &IndividualHandler::femaleScreamAudiosourceList)
        .Field("genericObjectList", &IndividualHandler::genericObjectList)
        .Field("individualPathPointList", &IndividualHandler::individualPathPointList)
        .Field("firstUpdate", &IndividualHandler::firstUpdate)
        .Field("actualGenericObjectCounter", &IndividualHandler::actualGenericObjectCounter)
        .Field("actualIndividualPathPointCounter", &IndividualHandler::actualIndividualPathPointCounter)
        .Field("delayon", &IndividualHandler::delayon)
        .Field("playerObj3", &IndividualHandler::playerObj3)
        .Field("scaryZoneIndex", &IndividualHandler::scaryZoneIndex)
        .Field("scaryZoneList", &IndividualHandler::scaryZoneList)
        .Field("scaryZoneTimerList", &IndividualHandler::scaryZoneTimerList);
}
