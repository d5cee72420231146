#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/ObstacleAvoidanceType.h"

class NavigationWorld;

// A character that walks the navigation mesh as a member of the crowd. While
// it is enabled and on the mesh the crowd owns the object's position and
// writes it back every frame; disabled, code moves the object freely.
// Enabling snaps the agent to the nearest mesh point within a short radius.
class NavMeshAgent : public Behaviour {
  public:
    // Settings, re-read every frame.
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;  // height of the object's origin above the mesh
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority = 50;  // kept for scripts; the crowd treats all agents alike
    bool updatePosition = true;  // the crowd moves the object
    bool updateRotation = true;  // the object turns towards its motion
    bool isStopped = false;      // holds the agent in place, keeping its path
    bool autoBraking = true;     // slows down in time to stop at the destination

    // Plans a path to the mesh point nearest `target`. False when the agent is not on the mesh
    // or no mesh point is near the target.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    void ResetPath();
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }

    bool hasPath() const;
    bool pathPending() const;
    // Distance left along the path; 0 without a path, infinity while the path is being planned.
    float remainingDistance() const;
    NavMeshPathStatus pathStatus() const;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 desiredVelocity() const;
    // Where the crowd has the agent (object space: the mesh point plus baseOffset).
    Vector3 nextPosition() const;
    void SetNextPosition(const Vector3& p);

    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Puts the agent at the mesh point nearest `position` and clears its path.
    bool Warp(const Vector3& position);
    // Moves by `offset`, sliding along the mesh edges.
    void Move(const Vector3& offset);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class NavigationWorld;
    static constexpr float kUnknown = std::numeric_limits<float>::infinity();

    NavigationWorld* world_ = nullptr;
    int crowdIndex_ = -1;
    bool registered_ = false;
    bool warnedOffMesh_ = false;
    bool hasDestination_ = false;
    bool arrived_ = false;     // stopped within stoppingDistance; the path stays
    bool reachedEnd_ = false;  // at the destination itself; the path is done
    Vector3 destination_;
    Vector3 requested_;
    unsigned int destinationRef_ = 0;
    // Long ways are walked in legs short enough for the crowd's own planner.
    Vector3 legTarget_;
    bool legFinal_ = true;
    uint64_t writtenVersion_ = ~uint64_t{0};
    Vector3 writtenPosition_;
    // Parameters last handed to the crowd, to notice script changes cheaply.
    float pushed_[8] = {};
};
