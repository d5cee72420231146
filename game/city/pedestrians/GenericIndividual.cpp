/*
 * Runs one pooled pedestrian: its spawn at a path point, its walk between points, its fright and
 * its reaction to hits. InitialiseIndividual ties it to a point and places it; from then on Update
 * lets HandleStates choose a goal for the current state and afterwards set the matching speed.
 * Scary zones, hits and the panic routine mostly steer it indirectly, by changing the state,
 * zones, target and timers that HandleStates reads on its next pass. Wandering waits for the
 * player's touch, which sets gorandom. Static lists refer to each pedestrian, so OnDestroy has to
 * take it out of them.
 */
#include "game/city/pedestrians/GenericIndividual.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/city/pedestrians/BasicFunctions.h"
#include "game/city/pedestrians/IndividualHandler.h"
#include "game/city/pedestrians/IndividualPath.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/ScaryZone.h"
#include "game/framework/foundation/BasicDefines.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericRendererBase.h"
#include "game/framework/foundation/GenericSafeZone.h"
#include "game/player/FPSPlayer.h"

REGISTER_ENUM(GenericIndividual::cState, "idle", "walking", "attacking", "running", "scared",
              "runningFromAttacker", "dead");
REGISTER_ENUM(GenericIndividual::cGender, "male", "female", "other");
REGISTER_ENUM(GenericIndividual::cBehavior, "random", "brave", "fearful", "neutral");
REGISTER_COMPONENT(GenericIndividual, pedestrians::GenericObject) {
    FIELDS(baseLife, baseRotationRange, gender, state, scared, idleProbability, walkingrobability,
           runningProbability, totalStatesProbability, idleStateTimeRange, walkingStateTimeRange,
           runningStateTimeRange, walkingSpeed, runningSpeed, attackingSpeed, runningFromAttackerSpeed,
           scaredSpeed, basePathPoint, targetPathPoint, randomNormalStateCounter, agent, lastScaryZone,
           lastSafeZone, scaredTime, actualLife, allowDebugApocalypse, defaultBehavior, actualBehavior,
           braveProbability, fearfulgrobability, neutralProbability, totalBehaviorProbability,
           braveRunningDistance, braveWalkingDistance, targetToAttack, actualSpeed, playerObj, fps, gorandom,
           genericRendererBase, lastSafeZoneAchieved);
    METHODS(GoToDead, ManualDead, ManualResurrection, HandleBehaviors, DoOnBraveState, DoOnFearFulState,
            PanicRoutine);
}

namespace {

constexpr const char* kPlayerTag = "Player1";
constexpr float kHitPushRadius = 1.0f;
constexpr float kNoNavMeshStep = 0.1f;  // share of the speed the code-driven walk closes per second
constexpr float kDestinationMoved =
    0.05f;  // a destination closer than this to the last one is not re-planned

}  // namespace

// ---- lifecycle

void GenericIndividual::Awake() {
    IndividualHandler::GenericIndividualList.emplace_back(this);
    // These sums are the upper ends of the draws in GoToRandomNormalState and RollBehavior, so the
    // weights need not add up to 1. They are taken before the first state choice below.
    totalStatesProbability = idleProbability + walkingrobability + runningProbability;
    totalBehaviorProbability = braveProbability + fearfulgrobability + neutralProbability;
    genericRendererBase = GetComponent<GenericRendererBase>();
    if (!genericRendererBase) genericRendererBase = gameObject()->AddComponent<GenericRendererBase>();
    GoToRandomNormalState(false);
    foundation::BasicFunctions::SetIgnoreRaycastLayer(gameObject());
    AwakeExtended();
}

void GenericIndividual::Update() {
    HandleStates();
    UpdateExtended();
}

// Parked far away, its point freed and the player's count of live pedestrians lowered.
void GenericIndividual::OnDisable() {
    if (!basePathPoint) return;
    transform()->SetPosition(foundation::BasicDefines::TOO_FAR_POSITION);
    if (basePathPoint->linkedGenericIndividual.get() == this)
        basePathPoint->linkedGenericIndividual = nullptr;
    hasDestination_ = false;
    if (!playerObj) return;
    gorandom = false;
    if (fps) --fps->predestian;
    scared = false;
}

void GenericIndividual::OnDestroy() {
    ForgetEverywhere();
}

// No registry keeps an entry for a pedestrian that is gone.
void GenericIndividual::ForgetEverywhere() {
    // Empty references match too, so each pass also sweeps out entries whose pedestrian has
    // already gone.
    auto isThis = [this](const auto& r) { return !r || r.get() == this; };
    auto& everyone = IndividualHandler::GenericIndividualList;
    everyone.erase(std::remove_if(everyone.begin(), everyone.end(), isThis), everyone.end());
    for (const auto& pool : IndividualPath::GenericIndividualPoolList) {
        auto& copies = pool->genericIndividualList;
        copies.erase(std::remove_if(copies.begin(), copies.end(), isThis), copies.end());
    }
    if (IndividualHandler* handler = IndividualHandler::Singleton.get()) {
        auto& objects = handler->genericObjectList;
        objects.erase(std::remove_if(objects.begin(), objects.end(), isThis), objects.end());
    }
    if (basePathPoint && basePathPoint->linkedGenericIndividual.get() == this)
        basePathPoint->linkedGenericIndividual = nullptr;
}

void GenericIndividual::OnTriggerEnter(Collider& other) {
    GameObject* entering = other.gameObject();
    if (targetPathPoint && entering == targetPathPoint->gameObject())
        targetPathPoint = targetPathPoint->GetRandomPathPoint();
    // gorandom doubles as the guard against a second routine: further touches by the player start
    // nothing until OnDisable has cleared it.
    if (entering->CompareTag(kPlayerTag) && !gorandom) {
        gorandom = true;
        StartRoutine("PanicRoutine", PanicRoutine());
    }
}

// ---- spawn

void GenericIndividual::InitialiseIndividual(IndividualPathPoint* cpp, Vector3 offset) {
    if (!playerObj) FindPlayer();
    // Without an FPSPlayer there is no cap; with one, a count of 20 against a maximum of 20
    // already refuses the spawn.
    const bool underCap = !fps || fps->predestian < fps->predestianmax;
    if (!((!basePathPoint || cpp) && underCap)) {
        gameObject()->SetActive(false);
        return;
    }
    basePathPoint = cpp;
    cpp->linkedGenericIndividual = this;
    targetPathPoint = cpp->GetRandomPathPoint();
    agent = GetComponent<NavMeshAgent>();
    // The agent is off while the position is set by hand, since an active one steers the transform
    // itself. It also makes the Resurrect call below choose idle with a zero timer, because
    // GoToRandomNormalState wants a working agent.
    if (agent) agent->SetEnabled(false);
    IndividualHandler* handler = IndividualHandler::Singleton.get();
    Vector3 at = cpp->transform()->position() + offset;
    // SetIndividualDestination adds the same height to its goal, so start and goal of the walk
    // without a nav mesh are raised alike.
    if (handler && handler->noNavMeshHandle) at += Vector3::up * handler->fixedYForIndividuals;
    transform()->SetPosition(at);
    if (!targetPathPoint)
        transform()->Rotate(Vector3::up, Random::Range(baseRotationRange.x, baseRotationRange.y));
    if (handler && !handler->FirstUpdate() && genericRendererBase) genericRendererBase->HideRenderers();
    Resurrect("InitialiseIndividual");
    HandleWorkingState();
    // A copy the distance activation left off is not out: its point stays free and it is not counted.
    if (!gameObject()->activeSelf()) {
        cpp->linkedGenericIndividual = nullptr;
        return;
    }
    StartNavigation();
    if (playerObj && fps) ++fps->predestian;
}

void GenericIndividual::FindPlayer() {
    playerObj = pedestrians::BasicFunctions::GetPlayerThroughMainCamera();
    fps = playerObj ? playerObj->GetComponent<FPSPlayer>() : nullptr;
}

bool GenericIndividual::CanBeEnabled() {
    return static_cast<bool>(basePathPoint);
}

void GenericIndividual::Resurrect(std::string /*zone*/) {
    actualLife = baseLife;
    // Forced, because EnterState otherwise refuses to leave dead. The neutral behavior that
    // follows lets RollBehavior draw afresh on the next hit.
    GoToRandomNormalState(true);
    actualBehavior = cBehavior::neutral;
    ResurrectExtended();
}

// ---- states

bool GenericIndividual::EnterState(cState s, bool force, float forcedTime) {
    // An unforced call cannot end a fright or a death; the false result also makes the caller skip
    // its Extended hook. A forced call replaces the timer, an unforced one leaves it. Clearing
    // both zones lets GoToScared ask the same scary zone for a refuge again later.
    if (!force && (state == cState::scared || state == cState::dead)) return false;
    if (force) randomNormalStateCounter = forcedTime;
    lastScaryZone = nullptr;
    lastSafeZone = nullptr;
    state = s;
    return true;
}

void GenericIndividual::GoToIdle(bool force, float forcedTime) {
    if (EnterState(cState::idle, force, forcedTime)) GoToIdleExtended();
}

void GenericIndividual::GoToWalk(bool force, float forcedTime) {
    if (EnterState(cState::walking, force, forcedTime)) GoToWalkExtended();
}

void GenericIndividual::GoToRun(bool force, float forcedTime) {
    if (EnterState(cState::running, force, forcedTime)) GoToRunExtended();
}

void GenericIndividual::GoToScared(pedestrians::ScaryZone* sz, std::string /*zone*/) {
    if (state == cState::dead) return;
    // Repeated calls from the same zone refill the time but keep the refuge, so the pedestrian
    // does not change direction at each call.
    if (sz != lastScaryZone.get()) {
        lastScaryZone = sz;
        lastSafeZone = sz ? sz->GetSafeZone() : nullptr;
    }
    state = cState::scared;
    scaredTime = sz ? sz->scaredTime : 0.0f;
    GoToScaredExtended();
}

void GenericIndividual::GoToSafeZone(Transform* sz, float time) {
    lastSafeZone = sz;
    scaredTime = time;
    state = cState::scared;
    GoToScaredExtended();
}

void GenericIndividual::GoToDead() {
    if (state == cState::dead) return;
    state = cState::dead;
    actualBehavior = cBehavior::neutral;
    GoToDeadExtended();
}

bool GenericIndividual::GetNormalState() const {
    return state == cState::idle || state == cState::walking || state == cState::attacking ||
           state == cState::running || state == cState::runningFromAttacker;
}

// A pedestrian the player has not touched, without a target or with its agent off stays idle.
void GenericIndividual::GoToRandomNormalState(bool force) {
    const float dt = Time::deltaTime();
    if (!(targetPathPoint && gorandom && AgentWorking())) {
        GoToIdle(force, 0.0f);
        return;
    }
    if (randomNormalStateCounter > 0.0f && !force) {
        randomNormalStateCounter -= dt;
        return;
    }
    // The weights are laid end to end: with 0.5, 0.3 and 0.2 a draw of 0.6 passes idle and falls
    // below 0.8, so it walks; 0.8 and above runs.
    const float r = Random::Range(0.0f, totalStatesProbability);
    const Vector2* range = nullptr;
    if (r < idleProbability) {
        GoToIdle(force, 0.0f);
        range = &idleStateTimeRange;
    } else if (r < idleProbability + walkingrobability) {
        GoToWalk(force, 0.0f);
        range = &walkingStateTimeRange;
    } else {
        GoToRun(force, 0.0f);
        range = &runningStateTimeRange;
    }
    // An unforced change is refused while scared or dead, and then no new time is drawn. Otherwise
    // the draw pays for the current frame at once: 5 seconds at a step of 0.02 leave 4.98.
    const bool entered = state == cState::idle || state == cState::walking || state == cState::running;
    if (entered)
        randomNormalStateCounter = Random::Range(range->x, range->y) - dt;
    else
        randomNormalStateCounter -= dt;
}

void GenericIndividual::HandleStates() {
    const float dt = Time::deltaTime();
    switch (state) {
        case cState::idle:
        case cState::walking:
        case cState::running:
            if (targetPathPoint) {
                GoToRandomNormalState(false);
                // Idle gets a goal as well, but its speed of 0 holds it in place until the next
                // walk or run.
                if (targetPathPoint) SetIndividualDestination(targetPathPoint->transform()->position());
            }
            break;
        case cState::attacking:
            if (targetToAttack)
                SetIndividualDestination(targetToAttack->position());
            else
                GoToRandomNormalState(true);
            break;
        case cState::scared:
            HandleScared(dt);
            break;
        case cState::runningFromAttacker:
            if (targetToAttack)
                FleeFrom(targetToAttack.get());
            else
                GoToRandomNormalState(true);
            break;
        case cState::dead:
            break;
    }
    // Comes last so that a state changed above gets its own speed in the same frame.
    SetIndividualSpeed(GetAgentSpeedByState());
}

// Runs to its refuge, or away from its scary zone, until the time is up; a reached refuge may pass it on
// to the next one.
void GenericIndividual::HandleScared(float dt) {
    if (scaredTime <= 0.0f) {
        GoToRandomNormalState(true);
        return;
    }
    scaredTime -= dt;
    // This value is never sent as a goal: with neither zone set, the branch below either finds a
    // linked refuge or returns.
    Vector3 destination = foundation::BasicDefines::TOO_FAR_POSITION;
    const Vector3 here = transform()->position();
    // Measured from the present position, the flee point moves ahead of the pedestrian each frame;
    // with the zone at x 0, a pedestrian at x 3 heads toward positive x. A refuge replaces it.
    if (lastScaryZone)
        destination = here + kFleeStep * (here - lastScaryZone->transform()->position()).normalized();
    if (lastSafeZone) destination = lastSafeZone->position();
    const bool refugeReached =
        lastSafeZoneAchieved && lastSafeZone.get() == lastSafeZoneAchieved->transform();
    if ((!lastScaryZone && !lastSafeZone) || refugeReached) {
        GenericSafeZone* achieved = lastSafeZoneAchieved.get();
        // A linked refuge keeps the state scared with a new goal and the remaining time, so a
        // chain of refuges shares one time limit.
        if (achieved && achieved->linkedSafeZone) {
            lastSafeZone = achieved->linkedSafeZone->transform();
            destination = lastSafeZone->position();
        } else {
            // The timer holds the rest at the refuge; the state is written directly because an
            // unforced GoToIdle is refused while scared.
            randomNormalStateCounter = achieved ? achieved->idleTimeOnceAchieved : 0.0f;
            lastScaryZone = nullptr;
            lastSafeZone = nullptr;
            state = cState::idle;
            GoToIdleExtended();
        }
        // One arrival is used once; left set, it would end a later run to the same refuge before
        // it began.
        lastSafeZoneAchieved = nullptr;
        if (state != cState::scared) return;
    }
    SetIndividualDestination(destination);
}

void GenericIndividual::FleeFrom(const Transform* attacker) {
    const Vector3 here = transform()->position();
    SetIndividualDestination(here + kFleeStep * (here - attacker->position()).normalized());
}

void GenericIndividual::HandleBehaviors() {
    // Only these two behaviors change the state; neutral and random leave it. The direct write
    // keeps the timer and zones, and HandleStates drops back to a normal state if targetToAttack
    // is empty.
    if (actualBehavior == cBehavior::fearful) {
        state = cState::runningFromAttacker;
        DoOnFearFulStateExtended();
    } else if (actualBehavior == cBehavior::brave) {
        state = cState::attacking;
        DoOnBraveStateExtended();
    }
}

// ---- movement

bool GenericIndividual::AgentWorking() const {
    return agent && agent->isActiveAndEnabled();
}

float GenericIndividual::GetAgentSpeedByState() {
    IndividualHandler* handler = IndividualHandler::Singleton.get();
    if (!handler || GetSpecialNoMovementState()) return 0.0f;
    float speed = 0.0f;
    switch (state) {
        case cState::walking:
            speed = walkingSpeed;
            break;
        case cState::running:
            speed = runningSpeed;
            break;
        case cState::scared:
            speed = scaredSpeed;
            break;
        case cState::runningFromAttacker:
            speed = runningFromAttackerSpeed;
            break;
        case cState::attacking:
            // The distance serves as the speed, so the attacker slows as it closes in: 2 units
            // away it asks for 2, unless kMaxAttackSpeed is lower. attackingSpeed counts only
            // without a target, and the multiplier is applied after the cap.
            speed = targetToAttack
                        ? std::min(Vector3::Distance(transform()->position(), targetToAttack->position()),
                                   kMaxAttackSpeed)
                        : attackingSpeed;
            break;
        case cState::idle:
        case cState::dead:
            break;
    }
    return speed * handler->individualsSpeedMultiplier;
}

void GenericIndividual::SetIndividualDestination(Vector3 position) {
    if (AgentWorking() && agent->isOnNavMesh()) {
        // Re-planning a path every frame for the same goal is wasted work.
        if (hasDestination_ && Vector3::Distance(position, lastDestination_) < kDestinationMoved) return;
        // A refused request leaves hasDestination_ false, so the next frame asks again. Distance
        // is measured from the last planned goal, so small moves add up: two of 0.03 in one
        // direction trigger a new plan.
        hasDestination_ = agent->SetDestination(position);
        lastDestination_ = position;
        return;
    }
    // Forgetting the goal forces a fresh plan once the agent is back on the mesh.
    hasDestination_ = false;
    IndividualHandler* handler = IndividualHandler::Singleton.get();
    if (!handler || !handler->noNavMeshHandle || !targetPathPoint) return;
    const float dt = Time::deltaTime();
    const Vector3 goal =
        targetPathPoint->transform()->position() + Vector3::up * handler->fixedYForIndividuals;
    const Vector3 here = transform()->position();
    // Closes a share of the remaining way: speed 2 times 0.1 times a step of 0.02 is 0.004 of it,
    // so the walk slows near the goal. actualSpeed is the value SetIndividualSpeed stored last.
    const Vector3 next = Vector3::Slerp(here, goal, actualSpeed * kNoNavMeshStep * dt);
    const Vector3 step = next - here;
    if (step != Vector3::zero)
        transform()->SetRotation(
            Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(step), dt));
    transform()->SetPosition(next);
}

void GenericIndividual::SetIndividualSpeed(float speed) {
    if (AgentWorking() && agent->isOnNavMesh()) agent->speed = speed;
    // Stored without an agent too, because the code-driven walk reads it.
    actualSpeed = speed;
}

// ---- hits and panic

void GenericIndividual::ReceiveHit(GenericKiller* realKiller, Vector3 origin, Vector3 hitPoint, float damage,
                                   float speed) {
    IndividualHandler* handler = IndividualHandler::Singleton.get();
    // A body waiting to go takes no more hits: no zone, no damage, no hit reaction.
    if (!handler || state == cState::dead) return;
    handler->ThrowNewScaryZone(transform()->position());
    // Set before RollBehavior, which falls back to neutral when there is no one to attack or flee
    // from.
    targetToAttack = realKiller ? realKiller->realKillerTransform.get() : nullptr;
    actualLife -= damage;
    // Life of exactly 0 is death: 10 life and 10 damage kill. ReceiveHitExtended below runs
    // whether or not the hit killed.
    if (actualLife <= 0.0f) {
        Kill();
        const bool basedOnRadius = realKiller ? realKiller->applyHitSpeedBasedOnRadious : true;
        foundation::BasicFunctions::SetVelocityToAllChildsInRadiusOfPosition(
            transform(), origin, hitPoint, speed, kHitPushRadius, basedOnRadius);
    } else {
        RollBehavior();
    }
    ReceiveHitExtended(realKiller, origin, hitPoint, damage, speed);
}

void GenericIndividual::RollBehavior() {
    switch (defaultBehavior) {
        case cBehavior::random:
            if (actualBehavior == cBehavior::neutral) {
                const float r = Random::Range(0.0f, totalBehaviorProbability);
                // With fearful 0.3, brave 0.2 and neutral 0.5, a draw of 0.4 lies between 0.3 and
                // 0.5 and gives brave.
                if (r < fearfulgrobability)
                    actualBehavior = cBehavior::fearful;
                else if (r >= fearfulgrobability + braveProbability)
                    actualBehavior = cBehavior::neutral;
                else
                    actualBehavior = cBehavior::brave;
            } else {
                actualBehavior = cBehavior::random;
            }
            break;
        case cBehavior::brave:
        case cBehavior::fearful:
            actualBehavior = defaultBehavior;
            break;
        case cBehavior::neutral:
            break;
    }
    if (!targetToAttack) actualBehavior = cBehavior::neutral;
}

void GenericIndividual::ScreamByGender() {
    if (IndividualHandler* handler = IndividualHandler::Singleton.get())
        handler->PlayScreamSoundByGender(gender);
}

Routine GenericIndividual::PanicRoutine() {
    while (gorandom) {
        // A new target is drawn every round, so a wandering pedestrian can change course before it
        // reaches a point.
        if (targetPathPoint && AgentWorking()) targetPathPoint = targetPathPoint->GetRandomPathPoint();
        // A body waiting to go does not panic.
        if (!scared && state != cState::dead && fps && fps->shooted && AgentWorking()) {
            scared = true;
            if (targetPathPoint)
                lastSafeZone = targetPathPoint->transform();
            else
                lastSafeZone = fps->taxiActivated ? fps->taxiActivated->transform() : nullptr;
            scaredTime = kPanicTime;
            state = cState::scared;
            GoToScaredExtended();
            ScreamByGender();
        }
        co_await WaitForSeconds(kPanicPeriod);
        // Releases the latch, so a player still marked as having shot can start a new fright, with
        // the full kPanicTime, on the next round.
        scared = false;
    }
}
