#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/BasicDefines.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class FPSPlayer;
class GameObject;
class GenericTrafficVehicle;
class TrafficVehiclePath;
class Transform;

// Run-time spline and slot state of a lane, added by the lane.
class TrafficPathSpline : public ::Behaviour {
  public:
    ::GenericSplineFunction movementSpline;
    Ref<::TrafficVehiclePath> linkedPath;
    // Eleven parallel per-slot lists, always of the slot count.
    std::vector<float> lengthList;
    std::vector<float> speedList;
    std::vector<float> speedListMultiplier;
    std::vector<Vector3> positionList;
    std::vector<Ref<::GenericTrafficVehicle>> linkedGenericTrafficVehicleList;
    std::vector<Ref<::Transform>> positionListTransform;
    std::vector<float> positionListLastY;
    std::vector<Vector3> positionListLastTerrainNormal;
    std::vector<float> updateTimerList;
    std::vector<float> rayCastingTimerList;
    std::vector<float> firstTImeHereCounterList;
    std::vector<Ref<::GameObject>> stepPointsList;
    float splineExtraSpeed = 10.0f;
    int numPoints = 0;
    std::vector<Vector3> points;
    std::vector<float> distances;
    float Length = 0.0f;
    int p0n = 0;
    int p1n = 0;
    int p2n = 0;
    int p3n = 0;
    float i = 0.0f;
    Vector3 P0;
    Vector3 P1;
    Vector3 P2;
    Vector3 P3;
    bool smoothRoute = true;
    bool debugEnabled = false;
    bool active = false;
    Ref<::GameObject> playerObj3;
    Ref<::FPSPlayer> fps3;
    bool appear = false;
};
