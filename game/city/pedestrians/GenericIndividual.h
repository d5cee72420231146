#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/city/pedestrians/GenericObject.h"
#include "game/framework/foundation/GenericKiller.h"

class FPSPlayer;
class GameObject;
class GenericRendererBase;
class GenericSafeZone;
class IndividualPathPoint;
class NavMeshAgent;
class Transform;
namespace pedestrians {
class ScaryZone;
}  // namespace pedestrians

// A pedestrian: states, speeds, life and its path points.
class GenericIndividual : public ::pedestrians::GenericObject {
  public:
    enum class cState { idle, walking, attacking, running, scared, runningFromAttacker, dead };
    enum class cGender { male, female, other };
    enum class cBehavior { random, brave, fearful, neutral };

    float baseLife = 100.0f;
    Vector2 baseRotationRange;
    ::GenericIndividual::cGender gender = ::GenericIndividual::cGender::other;
    ::GenericIndividual::cState state = ::GenericIndividual::cState::idle;
    bool scared = false;
    float idleProbability = 20.0f;
    float walkingrobability = 75.0f;
    float runningProbability = 5.0f;
    float totalStatesProbability = 0.0f;
    Vector2 idleStateTimeRange = Vector2(4.0f, 9.0f);
    Vector2 walkingStateTimeRange = Vector2(4.0f, 9.0f);
    Vector2 runningStateTimeRange = Vector2(4.0f, 9.0f);
    float walkingSpeed = 2.0f;
    float runningSpeed = 4.0f;
    float attackingSpeed = 4.0f;
    float runningFromAttackerSpeed = 4.0f;
    float scaredSpeed = 4.0f;
    Ref<::IndividualPathPoint> basePathPoint;
    Ref<::IndividualPathPoint> targetPathPoint;
    float randomNormalStateCounter = 0.0f;
    Ref<::NavMeshAgent> agent;
    Ref<::pedestrians::ScaryZone> lastScaryZone;
    Ref<::Transform> lastSafeZone;
    float scaredTime = 0.0f;
    float actualLife = 0.0f;
    bool allowDebugApocalypse = false;
    ::GenericIndividual::cBehavior defaultBehavior = ::GenericIndividual::cBehavior::random;
    ::GenericIndividual::cBehavior actualBehavior = ::GenericIndividual::cBehavior::neutral;
    float braveProbability = 40.0f;
    float fearfulgrobability = 40.0f;
    float neutralProbability = 10.0f;
    float totalBehaviorProbability = 0.0f;
    float braveRunningDistance = 6.0f;
    float braveWalkingDistance = 3.0f;
    Ref<::Transform> targetToAttack;
    float actualSpeed = 1.0f;
    Ref<::GameObject> playerObj;
    Ref<::FPSPlayer> fps;
    bool gorandom = false;
    Ref<::GenericRendererBase> genericRendererBase;
    Ref<::GenericSafeZone> lastSafeZoneAchieved;

    virtual void AwakeExtended() {}
    virtual void UpdateExtended() {}
    virtual void GoToIdleExtended() {}
    virtual void GoToWalkExtended() {}
    virtual void GoToRunExtended() {}
    virtual void GoToScaredExtended() {}
    virtual void GoToDeadExtended() {}
    virtual void ResurrectExtended() {}
    virtual void ReceiveHitExtended(::GenericKiller* /*killer*/, Vector3 /*origin*/, Vector3 /*direction*/,
                                    float /*damage*/, float /*speed*/) {}
    virtual bool GetSpecialNoMovementState() { return false; }
    virtual void DoOnBraveStateExtended() {}
    virtual void DoOnFearFulStateExtended() {}

    // minimal until the pedestrians land: the state changes a hit needs.
    void GoToRun(bool force, float forcedTime);
    void GoToDead();

    // minimal until the pedestrians land: what the kill missions read and call.
    bool GetDead() const { return state == cState::dead; }
    void Resurrect(std::string zone) override;
    // end minimal until the pedestrians land (kill missions)
};
