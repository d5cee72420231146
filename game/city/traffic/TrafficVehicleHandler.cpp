#include "game/city/traffic/TrafficVehicleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericObject.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"

REGISTER_COMPONENT(TrafficVehicleHandler, Behaviour) {
    type.Field("maxPool", &TrafficVehicleHandler::maxPool)
        .Field("drawPathsInRealTime", &TrafficVehicleHandler::drawPathsInRealTime)
        .Field("vehiclePriorityByAngle", &TrafficVehicleHandler::vehiclePriorityByAngle)
        .Field("forceCarsWorkingDistance", &TrafficVehicleHandler::forceCarsWorkingDistance)
        .Field("carsWorkingDistance", &TrafficVehicleHandler::carsWorkingDistance)
        .Field("jumpForGenericObjectCounter", &TrafficVehicleHandler::jumpForGenericObjectCounter)
        .Field("forceNoJumpForGenericObject", &TrafficVehicleHandler::forceNoJumpForGenericObject)
        .Field("GlobalCarsSpeedMultiplier", &TrafficVehicleHandler::GlobalCarsSpeedMultiplier)
        .Field("probabilityToGetRunnerCars", &TrafficVehicleHandler::probabilityToGetRunnerCars)
        .Field("timeRangeBetweenUpdates", &TrafficVehicleHandler::timeRangeBetweenUpdates)
        .Field("workingDistancePercetangeToApplyRange",
               &TrafficVehicleHandler::workingDistancePercetangeToApplyRange)
        .Field("setToTerrainPosition", &TrafficVehicleHandler::setToTerrainPosition)
        .Field("setToTerrainNormals", &TrafficVehicleHandler::setToTerrainNormals)
        .Field("timeRangeBetweenRayCasting", &TrafficVehicleHandler::timeRangeBetweenRayCasting)
        .Field("normalFacingSpeed", &TrafficVehicleHandler::normalFacingSpeed)
        .Field("simulateFramerateForDebug", &TrafficVehicleHandler::simulateFramerateForDebug)
        .Field("targetFramerateForDebug", &TrafficVehicleHandler::targetFramerateForDebug)
        .Field("useGlobalSuperBrake", &TrafficVehicleHandler::useGlobalSuperBrake)
        .Field("globalMaxDistanceBeforeEnableSuperBrake",
               &TrafficVehicleHandler::globalMaxDistanceBeforeEnableSuperBrake)
        .Field("genericObjectList", &TrafficVehicleHandler::genericObjectList)
        .Field("TrafficVehiclePathPointList", &TrafficVehicleHandler::TrafficVehiclePathPointList)
        .Field("firstTime", &TrafficVehicleHandler::firstTime)
        .Field("delayon", &TrafficVehicleHandler::delayon)
        .Field("actualGenericObjectCounter", &TrafficVehicleHandler::actualGenericObjectCounter)
        .Field("playerObj3", &TrafficVehicleHandler::playerObj3)
        .Field("showFirstTimeWarnings", &TrafficVehicleHandler::showFirstTimeWarnings)
        .Field("workingDistance", &TrafficVehicleHandler::workingDistance);
}
