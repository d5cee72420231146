#include "game/city/traffic/TrafficVehicleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericObject.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"

REGISTER_COMPONENT(TrafficVehicleHandler, Behaviour) {
    FIELDS(maxPool, drawPathsInRealTime, vehiclePriorityByAngle, forceCarsWorkingDistance,
           carsWorkingDistance, jumpForGenericObjectCounter, forceNoJumpForGenericObject,
           GlobalCarsSpeedMultiplier, probabilityToGetRunnerCars, timeRangeBetweenUpdates,
           workingDistancePercetangeToApplyRange, setToTerrainPosition, setToTerrainNormals,
           timeRangeBetweenRayCasting, normalFacingSpeed, simulateFramerateForDebug, targetFramerateForDebug,
           useGlobalSuperBrake, globalMaxDistanceBeforeEnableSuperBrake, genericObjectList,
           TrafficVehiclePathPointList, firstTime, delayon, actualGenericObjectCounter, playerObj3,
           showFirstTimeWarnings, workingDistance);
}
