/*
 * Connects a component to its member in the Detour crowd, which does the steering. The agent
 * registers with the navigation world on enabling, and a crowd index of 0 or more means it is on
 * the mesh; nearly all the methods test that first, as the index is used to look up the crowd's
 * record. SetDestination snaps the target to the mesh and then either slides the end of the
 * present path or has the world plan a new leg. The queries combine the crowd's live target state
 * with the flags hasDestination_, arrived_ and reachedEnd_. Positions cross between object and
 * mesh height by baseOffset.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/services/Debug.h"

namespace {

// Compared with the target as requested, not as snapped, so repeating an off-mesh target is
// recognised too.
constexpr float kSameDestination = 1e-3f;
// A destination that moved less than this keeps its path and only shifts its end.
constexpr float kRetargetDistance = 0.5f;
// Sliding grows the path; past this many polygons a fresh plan keeps it short for the crowd.
constexpr int kRetargetMaxPolys = 64;

// Reads three floats in a row; the reverse direction passes &v.x, which relies on x, y and z lying
// next to each other.
Vector3 Vec(const float* f) {
    return Vector3(f[0], f[1], f[2]);
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Covers the stages between request and answer. A failed or absent target isn't pending, so
// waiting on this ends.
bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

void NavMeshAgent::OnEnable() {
    if (NavigationWorld* world = NavigationWorld::current()) world->Register(this);
}

void NavMeshAgent::OnDisable() {
    // Leaves through the world it joined, which need not be the current one.
    if (world_) world_->Unregister(this);
}

void NavMeshAgent::OnDestroy() {
    if (world_) world_->Unregister(this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) {
        if (!warnedOffMesh_)
            Debug::LogWarning("NavMeshAgent on '" + gameObject()->name() +
                              "': SetDestination needs an enabled agent on the navigation mesh");
        // Limits the warning to one for scripts that call this each frame; Warp arms it again.
        warnedOffMesh_ = true;
        return false;
    }
    dtCrowd* crowd = world_->crowd();
    // Makes repeated calls cheap. An agent that has arrived goes on to plan anew, as it may have
    // been pushed away since.
    if (hasDestination_ && !arrived_ && (target - requested_).magnitude() < kSameDestination) return true;
    unsigned int ref = 0;
    Vector3 point;
    // On failure the earlier destination and its path stay as they were.
    if (!world_->FindNearestWidening(target, 256.0f, ref, point)) return false;
    requested_ = target;
    dtCrowdAgent* ag = crowd->getEditableAgent(crowdIndex_);
    // Sliding needs a finished path whose end is the real destination, not the end of an
    // intermediate leg.
    const bool retarget = hasDestination_ && !arrived_ && legFinal_ &&
                          ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
                          ag->corridor.getPathCount() < kRetargetMaxPolys &&
                          (point - destination_).magnitude() < kRetargetDistance;
    destination_ = point;
    destinationRef_ = ref;
    hasDestination_ = true;
    arrived_ = reachedEnd_ = false;
    if (retarget) {
        // A target that creeps along (a chased character) slides the path end instead of replanning.
        ag->corridor.moveTargetPosition(&point.x, world_->query(),
                                        crowd->getFilter(ag->params.queryFilterType));
        // The corridor may stop short of the requested point, so the crowd's target and legTarget_
        // are taken from where it really ended.
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        ag->targetRef = ag->corridor.getLastPoly();
        legTarget_ = Vec(ag->targetPos);
        return true;
    }
    return world_->PlanLeg(this);
}

// The flags are cleared off the mesh as well, so no old destination survives.
void NavMeshAgent::ResetPath() {
    if (isOnNavMesh()) world_->crowd()->resetMoveTarget(crowdIndex_);
    hasDestination_ = arrived_ = reachedEnd_ = false;
}

bool NavMeshAgent::hasPath() const {
    if (!isOnNavMesh() || !hasDestination_ || reachedEnd_) return false;
    // Stopping within stoppingDistance keeps the path, whatever the crowd's target state is.
    if (arrived_) return true;
    return world_->crowd()->getAgent(crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    if (!isOnNavMesh() || !hasDestination_ || arrived_) return false;
    return Pending(world_->crowd()->getAgent(crowdIndex_)->targetState);
}

// Follows the corners from the agent to the end of the current leg, then adds a straight line if
// more legs follow: 40 along the corners and 60 from leg end to destination give 100. The result
// can therefore grow when the next leg turns out to bend.
float NavMeshAgent::remainingDistance() const {
    if (!isOnNavMesh() || !hasDestination_ || reachedEnd_) return 0.0f;
    const dtCrowdAgent* ag = world_->crowd()->getAgent(crowdIndex_);
    // Measured straight to the end of the leg, without reading the crowd's path.
    if (arrived_) return (legTarget_ - Vec(ag->npos)).magnitude();
    if (Pending(ag->targetState)) return kUnknown;
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return kUnknown;
    const dtPathCorridor& corridor = ag->corridor;
    constexpr int kMaxCorners = 256;
    float corners[kMaxCorners * 3];
    int count = 0;
    world_->query()->findStraightPath(ag->npos, corridor.getTarget(), corridor.getPath(),
                                      corridor.getPathCount(), corners, nullptr, nullptr, &count,
                                      kMaxCorners);
    float length = 0.0f;
    Vector3 from = Vec(ag->npos);
    for (int i = 0; i < count; ++i) {
        Vector3 c = Vec(&corners[i * 3]);
        length += (c - from).magnitude();
        from = c;
    }
    // Beyond the current leg the rest of the way is at least the straight line.
    if (!legFinal_) length += (destination_ - legTarget_).magnitude();
    return length;
}

// A path still being planned also reports PathInvalid; pathPending tells the two apart.
NavMeshPathStatus NavMeshAgent::pathStatus() const {
    if (!hasPath()) return NavMeshPathStatus::PathInvalid;
    const dtCrowdAgent* ag = world_->crowd()->getAgent(crowdIndex_);
    return ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

Vector3 NavMeshAgent::velocity() const {
    if (!isOnNavMesh()) return Vector3::zero;
    return Vec(world_->crowd()->getAgent(crowdIndex_)->vel);
}

void NavMeshAgent::SetVelocity(const Vector3& v) {
    if (!isOnNavMesh() || !Finite(v)) return;
    dtCrowdAgent* ag = world_->crowd()->getEditableAgent(crowdIndex_);
    dtVcopy(ag->vel, &v.x);
}

// nvel is the velocity after obstacle avoidance but before the acceleration limit, which vel
// already includes.
Vector3 NavMeshAgent::desiredVelocity() const {
    if (!isOnNavMesh()) return Vector3::zero;
    return Vec(world_->crowd()->getAgent(crowdIndex_)->nvel);
}

Vector3 NavMeshAgent::nextPosition() const {
    if (!isOnNavMesh()) return transform()->position();
    return Vec(world_->crowd()->getAgent(crowdIndex_)->npos) + Vector3(0, baseOffset, 0);
}

// With baseOffset 2, an object height of 3 asks for mesh height 1. NaN or infinity is dropped
// before it can reach the crowd.
void NavMeshAgent::SetNextPosition(const Vector3& p) {
    if (!isOnNavMesh() || !Finite(p)) return;
    world_->Relocate(this, p - Vector3(0, baseOffset, 0), true);
    if (updatePosition) world_->WriteBack(this, 0.0f);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    // Checked before anything changes, so a bad position leaves the agent where it is.
    if (!Finite(position)) {
        Debug::LogWarning("NavMeshAgent on '" + gameObject()->name() +
                          "': Warp to a position that is not a number");
        return false;
    }
    if (!registered_ || !world_) return false;
    // The object moves first and stays there even if no mesh is found near it and placing fails.
    transform()->SetPosition(position);
    warnedOffMesh_ = false;
    return world_->Place(this, position - Vector3(0, baseOffset, 0));
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (!isOnNavMesh()) return;
    // nextPosition adds baseOffset and SetNextPosition takes it off again, so the offset cancels
    // out.
    SetNextPosition(nextPosition() + offset);
}

REGISTER_ENUM(ObstacleAvoidanceType, "NoObstacleAvoidance", "LowQualityObstacleAvoidance",
              "MedQualityObstacleAvoidance", "GoodQualityObstacleAvoidance", "HighQualityObstacleAvoidance");

REGISTER_COMPONENT(NavMeshAgent, Behaviour) {
    // Lists public settings only; run-time state such as crowdIndex_ and destination_ is left out.
    FIELDS(speed, angularSpeed, acceleration, stoppingDistance, radius, height, baseOffset,
           obstacleAvoidanceType, avoidancePriority, updatePosition, updateRotation, isStopped, autoBraking);
    METHODS(ResetPath, Stop, Resume);
}
