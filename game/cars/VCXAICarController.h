#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector3.h"

class Collider;
class GameObject;
class NavMeshAgent;
class Rigidbody;
class VCXAIWaypointsContainer;
class VCXCarControllerV2;

// Drives a VCXCarControllerV2 along a waypoint loop.
class VCXAICarController : public ::Behaviour {
  public:
    Ref<::VCXCarControllerV2> carController;
    Ref<::Rigidbody> rigid;
    Ref<::VCXAIWaypointsContainer> waypointsContainer;
    int currentWaypoint = 0;
    LayerMask obstacleLayers = -1;
    int wideRayLength = 20;
    int tightRayLength = 20;
    int sideRayLength = 3;
    float newInputSteer = 0.0f;
    bool raycasting = false;
    float resetTime = 0.0f;
    float steerInput = 0.0f;
    float motorInput = 0.0f;
    float brakeInput = 0.0f;
    bool limitSpeed = false;
    float maximumSpeed = 100.0f;
    bool smoothedSteer = true;
    float maximumSpeedInBrakeZone = 0.0f;
    bool inBrakeZone = false;
    int lap = 0;
    int totalWaypointPassed = 0;
    int nextWaypointPassRadius = 40;
    bool ignoreWaypointNow = false;
    Ref<::NavMeshAgent> navigator;
    Ref<::GameObject> navigatorObject;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(::Collider& other) override;
    void OnTriggerExit(::Collider& other) override;

    // The four parts of a physics step, in this order.
    void Navigation();
    void FixedRaycasts();
    void ApplyTorques();
    void Resetting();

  private:
    // The steer an obstacle ray asks for: `weight` × (1 − d / length) for a counting hit, else nothing.
    bool ObstacleRay(const Vector3& origin, float angle, float length, float weight, float& sum) const;
    bool HasWaypoints();
};
