#include "game/city/pedestrians/IndividualHandler.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericObject.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/ScaryZone.h"

REGISTER_COMPONENT(IndividualHandler, Behaviour) {
    FIELDS(drawPathsInRealTime, workingDistance, maxPool, maxDensity, noNavMeshHandle, fixedYForIndividuals,
           individualsScaleMultiplier, individualsSpeedMultiplier, createScaryZonesOnIndividualsHit,
           scaryTime, scaryRadious, jumpForGenericObjectCounter, jumpForIndividualPathPoint,
           forceNoJumpForGenericObject, ignorePedestriansCollidersEnabled, pedestrianCollisionsEnabled,
           specialCollisionsMode, maleScreamSoundList, femaleScreamSoundList, maleScreamAudiosourceIndex,
           maleScreamAudiosourceList, femaleScreamAudiosourceIndex, femaleScreamAudiosourceList,
           genericObjectList, individualPathPointList, firstUpdate, actualGenericObjectCounter,
           actualIndividualPathPointCounter, delayon, playerObj3, scaryZoneIndex, scaryZoneList,
           scaryZoneTimerList);
}
