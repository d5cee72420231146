#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/BasicDefines.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class FPSPlayer;
class GameObject;
class GenericTrafficVehicle;
class TrafficVehiclePath;
class TrafficVehiclePathPoint;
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

    void OnEnable() override;
    void FixedUpdate() override;

    // Builds the spline through the lane's ring and, the first time, its slots; then warms them up.
    bool Create(bool firstTime, ::TrafficVehiclePath* path, float pathVehicledensity,
                const std::vector<::TrafficVehiclePathPoint*>& trafficVehiclePathPointList, std::string zone);
    // One pass over the slots; `force` places without conditions (only while building).
    void UpdateSpline(bool force);
    Vector3 GetRoutePosition(float dist);
    Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float i);
    // Every slot that holds `vehicle` lets go of it: the car now rides another slot.
    void Release(const ::GenericTrafficVehicle* vehicle);
    int SlotCount() const { return static_cast<int>(lengthList.size()); }
    Routine delayappear();
    Routine delaypath();

  private:
    // Ring order from the point at the end of the longest segment; a ring that never closes is cut
    // after every point has been visited once.
    std::vector<::TrafficVehiclePathPoint*> WalkRing(const std::vector<::TrafficVehiclePathPoint*>& list);
    int RingStart(const std::vector<::TrafficVehiclePathPoint*>& list);
    void BuildKeyPoints(const std::vector<Vector3>& keys, bool closed);
    std::vector<Vector3> StepPoints(const std::vector<::TrafficVehiclePathPoint*>& ring, bool closed);
    void ShowStepPoints(const std::vector<Vector3>& steps);
    void CreateSlots(float density);
    void FindPlayer();
    bool FillOrFree(int slot, float distance, bool force);
    void Throttle(int slot, ::GenericTrafficVehicle* v, float dt);
    void Advance(int slot, ::GenericTrafficVehicle* v, float distance, float dt);
    void CoastOutOfRange(int slot, float dt);
    Vector3 MoveAlong(int slot, float dt);
    void PlaceOnGround(int slot, ::GenericTrafficVehicle* v, float distance, bool force, float dt);
    float GroundHeight(int slot, ::GenericTrafficVehicle* v, bool force);
    Quaternion GroundRotation(int slot, const ::GenericTrafficVehicle* v, bool force, float dt);

    bool splineBuilt_ = false;
    bool taxiLane_ = false;
};
