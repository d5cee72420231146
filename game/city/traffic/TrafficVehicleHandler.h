/*
 * Spreads the switching of the registered traffic objects over many frames and holds the settings
 * for them. Awake publishes the handler through a static reference, Start looks up the player and
 * starts the delay2 routine, and from then on Update calls HandleWorkingState on a chunk of the
 * list. It does so only while the routine's flag and the player's velocity flag are both set.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

class FPSPlayer;
class GameObject;
class TrafficVehiclePathPoint;
namespace traffic {
class GenericObject;
}  // namespace traffic

// The scene's traffic handler; its settings are read by every traffic object.
class TrafficVehicleHandler : public ::Behaviour {
  public:
    static inline Ref<::TrafficVehicleHandler> Singleton;

    // Copies per vehicle template pool.
    int maxPool = 9;
    bool drawPathsInRealTime = true;
    bool vehiclePriorityByAngle = true;
    bool forceCarsWorkingDistance = true;
    int carsWorkingDistance = 400;
    int jumpForGenericObjectCounter = 10;
    bool forceNoJumpForGenericObject = false;
    float GlobalCarsSpeedMultiplier = 1.0f;
    float probabilityToGetRunnerCars = 20.0f;
    Vector2 timeRangeBetweenUpdates = Vector2(0.0f, 0.02f);
    float workingDistancePercetangeToApplyRange = 75.0f;
    bool setToTerrainPosition = true;
    bool setToTerrainNormals = true;
    float timeRangeBetweenRayCasting = 0.02f;
    float normalFacingSpeed = 9.0f;
    bool simulateFramerateForDebug = false;
    int targetFramerateForDebug = 30;
    bool useGlobalSuperBrake = false;
    float globalMaxDistanceBeforeEnableSuperBrake = 9.0f;
    std::vector<Ref<::traffic::GenericObject>> genericObjectList;
    std::vector<Ref<::TrafficVehiclePathPoint>> TrafficVehiclePathPointList;
    bool firstTime = true;
    bool delayon = false;
    int actualGenericObjectCounter = 0;
    Ref<::GameObject> playerObj3;
    bool showFirstTimeWarnings = true;
    int workingDistance = 100000;

    virtual void UpdateExtended() {}

    void Awake() override;
    void Start() override;
    void Update() override;

    int WorkingDistance() const { return workingDistance; }
    // The handler's own processing window: 0.5 s off, 0.5 s on, for ever.
    Routine delay2();

  private:
    bool ProcessingWindowOpen();
    // With 25 objects and a chunk of 10, successive calls visit the whole list, then 10 to 19, 20
    // to 24 and 0 to 9; empty entries are erased on the way.
    void HandleChunk();

    // Set only in Start; while it is empty the processing window stays shut.
    Ref<::FPSPlayer> fps_;
};
