#include "game/city/traffic/TrafficPathSpline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(TrafficPathSpline, Behaviour) {
    FIELDS(movementSpline, linkedPath, lengthList, speedList, speedListMultiplier, positionList,
           linkedGenericTrafficVehicleList, positionListTransform, positionListLastY,
           positionListLastTerrainNormal, updateTimerList, rayCastingTimerList, firstTImeHereCounterList,
           stepPointsList, splineExtraSpeed, numPoints, points, distances, Length, p0n, p1n, p2n, p3n, i, P0,
           P1, P2, P3, smoothRoute, debugEnabled, active, playerObj3, fps3, appear);
}
