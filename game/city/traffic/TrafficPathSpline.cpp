#include "game/city/traffic/TrafficPathSpline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(TrafficPathSpline, Behaviour) {
    type.Field("movementSpline", &TrafficPathSpline::movementSpline)
        .Field("linkedPath", &TrafficPathSpline::linkedPath)
        .Field("lengthList", &TrafficPathSpline::lengthList)
        .Field("speedList", &TrafficPathSpline::speedList)
        .Field("speedListMultiplier", &TrafficPathSpline::speedListMultiplier)
        .Field("positionList", &TrafficPathSpline::positionList)
        .Field("linkedGenericTrafficVehicleList", &TrafficPathSpline::linkedGenericTrafficVehicleList)
        .Field("positionListTransform", &TrafficPathSpline::positionListTransform)
        .Field("positionListLastY", &TrafficPathSpline::positionListLastY)
        .Field("positionListLastTerrainNormal", &TrafficPathSpline::positionListLastTerrainNormal)
        .Field("updateTimerList", &TrafficPathSpline::updateTimerList)
        .Field("rayCastingTimerList", &TrafficPathSpline::rayCastingTimerList)
        .Field("firstTImeHereCounterList", &TrafficPathSpline::firstTImeHereCounterList)
        .Field("stepPointsList", &TrafficPathSpline::stepPointsList)
        .Field("splineExtraSpeed", &TrafficPathSpline::splineExtraSpeed)
        .Field("numPoints", &TrafficPathSpline::numPoints)
        .Field("points", &TrafficPathSpline::points)
        .Field("distances", &TrafficPathSpline::distances)
        .Field("Length", &TrafficPathSpline::Length)
        .Field("p0n", &TrafficPathSpline::p0n)
        .Field("p1n", &TrafficPathSpline::p1n)
        .Field("p2n", &TrafficPathSpline::p2n)
        .Field("p3n", &TrafficPathSpline::p3n)
        .Field("i", &TrafficPathSpline::i)
        .Field("P0", &TrafficPathSpline::P0)
        .Field("P1", &TrafficPathSpline::P1)
        .Field("P2", &TrafficPathSpline::P2)
        .Field("P3", &TrafficPathSpline::P3)
        .Field("smoothRoute", &TrafficPathSpline::smoothRoute)
        .Field("debugEnabled", &TrafficPathSpline::debugEnabled)
        .Field("active", &TrafficPathSpline::active)
        .Field("playerObj3", &TrafficPathSpline::playerObj3)
        .Field("fps3", &TrafficPathSpline::fps3)
        .Field("appear", &TrafficPathSpline::appear);
}
