#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/city/pedestrians/GenericObject.h"
#include "game/framework/foundation/GenericKiller.h"

class Collider;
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

// A pedestrian: a pooled copy that a path point places and activates. It stands idle until the player
// first touches it, then wanders from point to point changing at random between idling, walking and
// running, panics after gunfire, and dies from hits.
class GenericIndividual : public ::pedestrians::GenericObject {
  public:
    enum class cState { idle, walking, attacking, running, scared, runningFromAttacker, dead };
    enum class cGender { male, female, other };
    enum class cBehavior { random, brave, fearful, neutral };

    static constexpr float kPanicPeriod = 5.0f;
    static constexpr float kPanicTime = 9.0f;
    static constexpr float kFleeStep = 4.0f;
    static constexpr float kMaxAttackSpeed = 4.0f;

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
    virtual void ReceiveHitExtended(::GenericKiller* /*killer*/, Vector3 /*origin*/, Vector3 /*hitPoint*/,
                                    float /*damage*/, float /*speed*/) {}
    virtual bool GetSpecialNoMovementState() { return false; }
    virtual void DoOnBraveStateExtended() {}
    virtual void DoOnFearFulStateExtended() {}

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(::Collider& other) override;

    bool CanBeEnabled() override;
    void Kill() override { GoToDead(); }
    // `zone` only names the caller.
    void Resurrect(std::string zone) override;
    void ManualResurrection() { Resurrect("ManualResurrection"); }

    void GoToIdle(bool force, float forcedTime);
    void GoToWalk(bool force, float forcedTime);
    void GoToRun(bool force, float forcedTime);
    void GoToScared(::pedestrians::ScaryZone* sz, std::string zone);
    void GoToSafeZone(::Transform* sz, float time);
    void GoToDead();
    void ManualDead() { GoToDead(); }
    void GoToRandomNormalState(bool force);

    bool GetDead() const { return state == cState::dead; }
    bool GetNormalState() const;
    bool GetOnNormalMovement() const { return state == cState::walking || state == cState::running; }

    // A hit by `realKiller` coming from `origin` and landing at `hitPoint`; nothing on a dead pedestrian.
    void ReceiveHit(::GenericKiller* realKiller, Vector3 origin, Vector3 hitPoint, float damage, float speed);
    // Places the copy at `cpp` + `offset`, links it and switches it on, unless the global cap is reached.
    void InitialiseIndividual(::IndividualPathPoint* cpp, Vector3 offset);

    void HandleBehaviors();
    void DoOnBraveState() { DoOnBraveStateExtended(); }
    void DoOnFearFulState() { DoOnFearFulStateExtended(); }

    float GetAgentSpeedByState();
    void SetIndividualDestination(Vector3 position);
    void SetIndividualSpeed(float speed);
    bool AgentWorking() const;

    // Runs while the player has touched the pedestrian: a new target and, after gunfire, panic.
    Routine PanicRoutine();

  protected:
    // Spawn step of the animated body: starts its navigation.
    virtual void StartNavigation() {}
    void ScreamByGender();

  private:
    bool EnterState(cState s, bool force, float forcedTime);
    void HandleStates();
    void HandleScared(float dt);
    void FleeFrom(const ::Transform* attacker);
    void RollBehavior();
    void FindPlayer();
    void ForgetEverywhere();

    bool hasDestination_ = false;
    Vector3 lastDestination_;
};
