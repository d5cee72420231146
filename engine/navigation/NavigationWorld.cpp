/*
 * Owns the Detour mesh, query and crowd and moves the scene's agents on them. A scene load leads
 * to Bake, which gets tiles from the disk cache or the builder, installs them, creates the crowd
 * and places the registered agents. AfterUpdate then pushes changed parameters and outside moves
 * into the crowd, steps it, extends long ways, checks arrivals and writes the results to the
 * transforms. The crowd works on the mesh, so it is created after it and destroyed before it. A
 * crowdIndex_ of -1 marks an agent that is not in the crowd.
 */
#include "engine/navigation/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshSourceCollector.h"
#include "engine/services/Debug.h"

// Detour can be built with 64-bit polygon references, which would be cut short here.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "agents keep polygon references as unsigned int");

namespace {

// Limits how far one path search can spread; when the nodes run out, Detour gives back the best
// partial path so far.
constexpr int kQueryNodes = 8192;
// How far an agent may be from the mesh when it is enabled or warped.
const Vector3 kPlacementReach(2.0f, 3.0f, 2.0f);
// Farther destinations are pulled onto the mesh by widening the search up to this distance.
constexpr float kDestinationReach = 256.0f;
// Jumps longer than this are teleports rather than slides along the mesh.
constexpr float kSlideDistance = 2.0f;
// Distance at which the agent is at its destination and its path is done.
constexpr float kArrivalEpsilon = 0.05f;
// Braking never slows an agent below this before it arrives.
constexpr float kCreepSpeed = 0.3f;
// The crowd merges its quick and full plans into one 256-polygon corridor and must never fill it,
// so it is only ever given targets this many polygons away; longer ways go leg by leg.
constexpr int kLegPolys = 96;
// A leg is extended once this few polygons of it are left.
constexpr int kLegRenewPolys = 24;

// Detour reads three floats from this pointer, so Vector3 must keep x, y and z next to each other
// in that order.
const float* Ptr(const Vector3& v) {
    return &v.x;
}
Vector3 Vec(const float* f) {
    return Vector3(f[0], f[1], f[2]);
}

// Avoidance presets from cheap to thorough; the agent's type picks one (none switches avoidance off).
void ConfigureAvoidance(dtCrowd& crowd) {
    struct Preset {
        unsigned char divs, rings, depth;
    };
    const Preset presets[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        // Slot 0 is rewritten in the first round, so later rounds copy the changed version; that
        // makes no difference, as the same four fields are set each time. PushParams selects a
        // slot by the avoidance type minus one.
        dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = presets[i].divs;
        p.adaptiveRings = presets[i].rings;
        p.adaptiveDepth = presets[i].depth;
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

// The query refers to the mesh and goes first. Detour's free functions accept null, so this also
// cleans up a half-built pair and may be called repeatedly.
void DestroyMesh(dtNavMesh*& mesh, dtNavMeshQuery*& query) {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    query = nullptr;
    mesh = nullptr;
}

}  // namespace

NavigationWorld::NavigationWorld(Engine& engine)
    : engine_(engine), filter_(std::make_unique<dtQueryFilter>()) {
    // One flag bit for each of the areas 0 to 15, so this lets all of them through.
    filter_->setIncludeFlags(0xffff);
    filter_->setExcludeFlags(0);
}

NavigationWorld::~NavigationWorld() {
    // The agents are not owned here and may outlive the world, so their links to it are cut before
    // anything is freed.
    for (NavMeshAgent* a : agents_) {
        a->crowdIndex_ = -1;
        a->registered_ = false;
        a->world_ = nullptr;
    }
    DestroyCrowd();
    DestroyMesh(mesh_, query_);
}

NavigationWorld* NavigationWorld::current() {
    Engine* e = Engine::current();
    return e ? e->GetModule<NavigationWorld>() : nullptr;
}

// ---- baking ----

void NavigationWorld::SceneLoaded(const Scene& scene) {
    BakeFromScene(scene);
}

void NavigationWorld::SceneUnloading(const Scene&) {
    Clear();
}

bool NavigationWorld::BakeFromScene() {
    return BakeFromScene(World::current().activeScene());
}

bool NavigationWorld::BakeFromScene(const Scene& scene) {
    NavMeshSettings settings = NavMeshSettings::FromJson(scene.settings("navigation"));
    NavMeshBuildInput input;
    NavMeshSourceCollector::Collect(input);
    return Bake(input, settings);
}

// Clear comes first, so when this returns false the previous mesh is gone as well. That happens
// when nothing is walkable, or when the build or the installation fails.
bool NavigationWorld::Bake(const NavMeshBuildInput& input, const NavMeshSettings& requested) {
    auto start = std::chrono::steady_clock::now();
    Clear();
    settings_ = requested;
    // Validated before hashing, so requests that end up as the same settings share one cache file.
    settings_.Validate();
    // A capacity set through SetMaxAgents outranks the scene's, in this bake and in later ones.
    if (!maxAgentsSetByCode_) maxAgents_ = settings_.maxAgents;
    lastBake_ = BakeInfo();
    lastBake_.inputTriangles = input.triangleCount();
    if (!input.hasWalkable()) return false;

    const uint64_t hash = NavMeshCache::Hash(input, settings_);
    lastBake_.hash = hash;
    NavMeshData data;
    bool loaded = false;
    if (cacheEnabled_) {
        lastBake_.cachePath = NavMeshCache::PathFor(hash);
        auto result = NavMeshCache::Load(lastBake_.cachePath, hash, data);
        // A file that reads well but that Detour refuses counts as damaged too, and the mesh is
        // built afresh.
        loaded = result == NavMeshCache::LoadResult::Loaded && Install(data);
        if (!loaded && result != NavMeshCache::LoadResult::Missing)
            Debug::LogWarning("Navigation cache '" + lastBake_.cachePath +
                              "' is damaged; baking the mesh again");
    }
    if (!loaded) {
        if (!NavMeshBuilder::Build(input, settings_, data, BakeProgress()) || !Install(data)) return false;
        // Saved only once Install has accepted the data, so a mesh that cannot be used is not
        // cached. A failed save does not fail the bake.
        if (cacheEnabled_) NavMeshCache::Save(lastBake_.cachePath, hash, data);
    }
    lastBake_.hasMesh = true;
    lastBake_.fromCache = loaded;
    lastBake_.tiles = static_cast<int>(data.tiles.size());
    lastBake_.polygons = data.polygonCount;
    lastBake_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    CreateCrowd();
    PlaceWaitingAgents();
    return true;
}

// The callable carries its own logged count, hence mutable: the log gets a line only when a
// further step is reached, while the engine hears of every call. It captures this and must not
// outlive the world.
NavMeshBuilder::Progress NavigationWorld::BakeProgress() {
    return [this, logged = 0](int done, int total) mutable {
        const int tenths = done * kProgressSteps / std::max(total, 1);
        if (tenths > logged) {
            logged = tenths;
            Debug::Log("Baking the navigation mesh: " + std::to_string(tenths * 100 / kProgressSteps) +
                       "% (" + std::to_string(done) + " of " + std::to_string(total) + " tiles)");
        }
        engine_.NotifyLoadProgress(static_cast<float>(done) / static_cast<float>(std::max(total, 1)));
    };
}

// Each failing path leaves mesh_ and query_ null, so a refused cache file leaves nothing behind
// for the build that follows.
bool NavigationWorld::Install(const NavMeshData& data) {
    DestroyMesh(mesh_, query_);
    if (data.empty()) return false;
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(&data.params))) {
        DestroyMesh(mesh_, query_);
        return false;
    }
    for (const auto& tile : data.tiles) {
        // With DT_TILE_FREE_DATA the mesh takes over the buffer and releases it through Detour's
        // allocator, so it needs a copy made there. The caller's data stays whole and can still be
        // saved.
        auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        std::memcpy(copy, tile.data(), tile.size());
        if (dtStatusFailed(
                mesh_->addTile(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            // A tile that was refused was not taken over, so the copy has to be freed here.
            dtFree(copy);
            DestroyMesh(mesh_, query_);
            return false;
        }
    }
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        DestroyMesh(mesh_, query_);
        return false;
    }
    return true;
}

// Agents stay registered, and the next bake places them again. Apart from hasMesh, the details of
// the last bake remain readable.
void NavigationWorld::Clear() {
    DestroyCrowd();
    DestroyMesh(mesh_, query_);
    lastBake_.hasMesh = false;
}

// ---- crowd ----

void NavigationWorld::SetMaxAgents(int count) {
    // Set even when the count does not change, so that a later bake keeps this number instead of
    // the scene's.
    maxAgentsSetByCode_ = true;
    count = std::max(count, 1);
    if (count == maxAgents_) return;
    maxAgents_ = count;
    if (!mesh_) return;
    // Detour fixes the capacity when a crowd is initialised, so a new one is needed. Agents are
    // placed again and lose their destinations on the way.
    DestroyCrowd();
    CreateCrowd();
    PlaceWaitingAgents();
}

void NavigationWorld::CreateCrowd() {
    crowd_ = dtAllocCrowd();
    // The second argument is the largest agent radius the crowd's neighbour grid is laid out for;
    // a minimum of 1 leaves room for agents wider than the one the mesh was baked for.
    if (!crowd_ || !crowd_->init(maxAgents_, std::max(settings_.agentRadius, 1.0f), mesh_)) {
        Debug::LogError("Navigation: the crowd could not be created");
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    ConfigureAvoidance(*crowd_);
    *crowd_->getEditableFilter(0) = *filter_;
    crowdCount_ = 0;
    capacityWarned_ = false;
}

void NavigationWorld::DestroyCrowd() {
    // The indices mean nothing without this crowd; left in place, they would point at other
    // agents' slots in the next one.
    for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    crowdCount_ = 0;
}

void NavigationWorld::PlaceWaitingAgents() {
    // Walks a copy, so the loop holds even if the list changes meanwhile. Agents registered
    // earlier come first when capacity is short. The crowd works at ground level, which is
    // baseOffset below the object.
    for (NavMeshAgent* a : std::vector<NavMeshAgent*>(agents_))
        if (a->crowdIndex_ < 0) Place(a, a->transform()->position() - Vector3(0, a->baseOffset, 0));
}

// An agent that cannot be placed stays registered and gets another try with the next crowd. Before
// the first bake there is no crowd and Place fails without a warning.
void NavigationWorld::Register(NavMeshAgent* agent) {
    if (agent->registered_) return;
    agent->registered_ = true;
    agent->world_ = this;
    agent->warnedOffMesh_ = false;
    agents_.push_back(agent);
    Place(agent, agent->transform()->position() - Vector3(0, agent->baseOffset, 0));
}

// Has to happen before the agent is destroyed, because agents_ holds plain pointers.
void NavigationWorld::Unregister(NavMeshAgent* agent) {
    if (!agent->registered_) return;
    Remove(agent);
    agent->registered_ = false;
    agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

bool NavigationWorld::Place(NavMeshAgent* agent, const Vector3& position) {
    if (!crowd_) return false;
    // Taken out first so that its own slot does not count against the capacity. If placing then
    // fails, the agent stays out of the crowd.
    if (agent->crowdIndex_ >= 0) Remove(agent);
    if (crowdCount_ >= maxAgents_) {
        // Once per crowd: agents switched on and off near the player would repeat it endlessly.
        if (!capacityWarned_)
            Debug::LogWarning("Navigation: the crowd is full (" + std::to_string(maxAgents_) + " agents); '" +
                              agent->gameObject()->name() + "' is left off the navigation mesh");
        capacityWarned_ = true;
        return false;
    }
    unsigned int ref = 0;
    Vector3 snapped;
    if (!FindNearest(position, kPlacementReach, -1, ref, snapped)) {
        if (!agent->warnedOffMesh_)
            Debug::LogWarning("NavMeshAgent on '" + agent->gameObject()->name() +
                              "' is not close enough to the navigation mesh");
        agent->warnedOffMesh_ = true;
        return false;
    }
    // The agent enters with zeroed parameters, since PushParams needs a valid index before it can
    // supply the real ones.
    dtCrowdAgentParams params{};
    agent->crowdIndex_ = crowd_->addAgent(Ptr(snapped), &params);
    if (agent->crowdIndex_ < 0) return false;
    ++crowdCount_;
    agent->warnedOffMesh_ = false;
    agent->hasDestination_ = agent->arrived_ = agent->reachedEnd_ = false;
    // Forced, because pushed_ may still hold equal values from an earlier slot, and the new slot
    // would then keep its zeros.
    PushParams(agent, true);
    if (agent->updatePosition) agent->transform()->SetPosition(snapped + Vector3(0, agent->baseOffset, 0));
    // The baseline for SyncMovedObject; without it, the write above would look like a move made by
    // other code.
    agent->writtenPosition_ = agent->transform()->position();
    agent->writtenVersion_ = agent->transform()->version();
    return true;
}

void NavigationWorld::Remove(NavMeshAgent* agent) {
    if (agent->crowdIndex_ < 0) return;
    if (crowd_) {
        crowd_->removeAgent(agent->crowdIndex_);
        --crowdCount_;
    }
    agent->crowdIndex_ = -1;
    agent->hasDestination_ = agent->arrived_ = agent->reachedEnd_ = false;
}

// Top speed that still lets the agent stop at its destination with its acceleration.
float NavigationWorld::BrakingSpeed(const NavMeshAgent* a) const {
    const float speed = std::isfinite(a->speed) ? std::max(a->speed, 0.0f) : 3.5f;
    // A leg that is not final is walked at full speed, as the agent is not going to stop at its
    // end.
    if (!a->autoBraking || !a->hasDestination_ || a->arrived_ || !a->legFinal_) return speed;
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    // Detour keeps only the next few corners. Unless the last of them is the end of the path, the
    // distance left is unknown and still too long to matter.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0 ||
        !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        return speed;
    float left = 0.0f;
    Vector3 from = Vec(ag->npos);
    for (int i = 0; i < ag->ncorners; ++i) {
        Vector3 c = Vec(&ag->cornerVerts[i * 3]);
        left += (c - from).magnitude();
        from = c;
    }
    left = std::max(0.0f, left - std::max(a->stoppingDistance, 0.0f));
    const float accel = std::isfinite(a->acceleration) ? std::max(a->acceleration, 0.1f) : 8.0f;
    // From v * v = 2 * a * d: with acceleration 8 and 1 m left the limit is 4 m/s. At 0.0025 m it
    // would be 0.2, which is raised to 0.3 so that the agent does arrive. Taking the minimum last
    // keeps an agent slower than that at its own speed.
    return std::min(speed, std::max(std::sqrt(2.0f * accel * left), kCreepSpeed));
}

void NavigationWorld::PushParams(NavMeshAgent* a, bool force) {
    const float top = a->isStopped ? 0.0f : BrakingSpeed(a);
    const float values[8] = {
        a->radius, a->height, a->acceleration, top, static_cast<float>(a->obstacleAvoidanceType), 0, 0, 0};
    // Compares bytes of the raw fields, so a NaN equals itself and is not pushed again every
    // frame. The top speed is among the values, so a braking agent is updated as it slows down.
    if (!force && std::memcmp(values, a->pushed_, sizeof(values)) == 0) return;
    std::memcpy(a->pushed_, values, sizeof(values));
    const float radius = std::isfinite(a->radius) ? std::max(a->radius, 0.01f) : 0.5f;
    const bool avoid = a->obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance;
    auto finite = [](float v, float fallback) { return std::isfinite(v) ? std::max(v, 0.0f) : fallback; };
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = std::max(finite(a->height, 2.0f), 0.01f);
    p.maxAcceleration = finite(a->acceleration, 8.0f);
    p.maxSpeed = top;
    // Without avoidance the agent neither sees nor is pushed by its neighbours.
    p.collisionQueryRange = avoid ? radius * 12.0f : radius * 0.05f;
    p.pathOptimizationRange = radius * 30.0f;
    p.separationWeight = avoid ? 2.0f : 0.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoid) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Preset slots start at 0 and the types that avoid start at 1. With avoidance off the slot is
    // not used, since its flag is missing above.
    p.obstacleAvoidanceType =
        static_cast<unsigned char>(avoid ? static_cast<int>(a->obstacleAvoidanceType) - 1 : 0);
    p.queryFilterType = 0;
    p.userData = a;
    crowd_->updateAgentParameters(a->crowdIndex_, &p);
}

// All agents are pushed before the crowd moves them together, and read only afterwards. Both loops
// walk agents_ itself, so nothing called from them may register or unregister an agent.
void NavigationWorld::AfterUpdate() {
    if (!crowd_ || crowdCount_ == 0) return;
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        PushParams(a, false);
        SyncMovedObject(a);
    }
    const float dt = Time::deltaTime();
    // A frozen clock must not move anyone: the crowd's collision pass would push agents even at dt 0.
    if (dt > 0.0f) crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) {
        if (a->crowdIndex_ < 0) continue;
        ContinueLongWay(a);
        CheckArrival(a);
        WriteBack(a, dt);
    }
}

// Code (or a moving parent) placed the object somewhere else since the crowd last wrote it.
void NavigationWorld::SyncMovedObject(NavMeshAgent* a) {
    Transform* t = a->transform();
    if (!a->updatePosition || t->version() == a->writtenVersion_) return;
    a->writtenVersion_ = t->version();
    Vector3 p = t->position();
    // The version only tells that the transform was touched. A shift of less than 0.00001 m counts
    // as no move and leaves the crowd alone.
    if ((p - a->writtenPosition_).sqrMagnitude() < 1e-10f) return;
    Relocate(a, p - Vector3(0, a->baseOffset, 0), false);
}

void NavigationWorld::Relocate(NavMeshAgent* a, const Vector3& position, bool slideOnly) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(a->crowdIndex_);
    if (!ag || !ag->active) return;
    const dtQueryFilter* filter = crowd_->getFilter(ag->params.queryFilterType);
    Vector3 current = Vec(ag->npos);
    if (slideOnly || (position - current).magnitude() <= kSlideDistance) {
        // Slides along the surface and stops at its edges, keeping the path already planned. With
        // slideOnly this applies at any distance.
        ag->corridor.movePosition(Ptr(position), query_, filter);
        dtVcopy(ag->npos, ag->corridor.getPos());
        return;
    }
    unsigned int ref = 0;
    Vector3 snapped;
    // When no mesh is near the new spot the agent stays where it was in the crowd, and if it
    // drives the object's position, WriteBack puts the object back there.
    if (!FindNearest(position, kPlacementReach, -1, ref, snapped)) return;
    // Corridor, nearby walls and velocities all belong to the old spot. If they were kept, the
    // agent would steer by the wrong surroundings and carry on with its old momentum.
    ag->corridor.reset(ref, Ptr(snapped));
    ag->boundary.reset();
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    dtVcopy(ag->npos, Ptr(snapped));
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    // The reset cut the corridor down to one polygon, so the rest of the way has to be planned
    // from here.
    if (a->hasDestination_ && !a->arrived_) PlanLeg(a);
}

// Centre of a polygon's vertices, a point inside it.
static Vector3 PolyCentre(const dtNavMesh& mesh, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // Detour does not check the reference here, so it must come from a path just found on this
    // mesh. The average lies inside because Detour's polygons are convex.
    mesh.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    Vector3 sum;
    for (int i = 0; i < poly->vertCount; ++i) sum = sum + Vec(&tile->verts[poly->verts[i] * 3]);
    return sum / static_cast<float>(std::max<int>(poly->vertCount, 1));
}

// Finds the way to the destination but gives the crowd at most kLegPolys polygons of it. A failed
// search returns before the current leg is touched.
bool NavigationWorld::PlanLeg(NavMeshAgent* a) {
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    const dtQueryFilter* filter = crowd_->getFilter(ag->params.queryFilterType);
    dtPolyRef start = ag->corridor.getFirstPoly();
    // Without a first polygon in its corridor, the search starts from the nearest one on the mesh.
    if (!start) {
        unsigned int ref = 0;
        Vector3 snapped;
        if (!FindNearest(Vec(ag->npos), kPlacementReach, -1, ref, snapped)) return false;
        start = ref;
    }
    dtPolyRef polys[kLegPolys + 1];
    int count = 0;
    dtStatus status = query_->findPath(start, a->destinationRef_, ag->npos, Ptr(a->destination_), filter,
                                       polys, &count, kLegPolys + 1);
    if (dtStatusFailed(status) || count == 0) return false;
    // One polygon more than a leg is asked for, so a 97th shows that the way goes on. For a way of
    // 300 polygons count is 97, and the leg ends at polys[95], the 96th.
    const bool tooLong = count > kLegPolys || dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    dtPolyRef targetRef = polys[std::min(count, kLegPolys) - 1];
    Vector3 target = a->destination_;
    if (tooLong) {
        target = PolyCentre(*mesh_, targetRef);
    } else if (targetRef != a->destinationRef_) {
        // Out of reach: the way ends at the reachable point nearest the destination.
        query_->closestPointOnPoly(targetRef, Ptr(a->destination_), &target.x, nullptr);
    }
    a->legTarget_ = target;
    // Braking and arrival wait for this flag, so the agent neither slows down nor finishes at an
    // intermediate target.
    a->legFinal_ = !tooLong;
    return crowd_->requestMoveTarget(a->crowdIndex_, targetRef, Ptr(target));
}

void NavigationWorld::ContinueLongWay(NavMeshAgent* a) {
    if (!a->hasDestination_ || a->arrived_ || a->legFinal_) return;
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    // While a request is still being worked on it is left alone; asking again each frame would
    // keep restarting it.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    // Renewed with polygons still in hand, so the agent does not halt at the end of a leg. If
    // planning fails, the next frame tries again.
    if (ag->corridor.getPathCount() <= kLegRenewPolys) PlanLeg(a);
}

void NavigationWorld::CheckArrival(NavMeshAgent* a) {
    if (!a->hasDestination_ || a->arrived_ || !a->legFinal_) return;
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return;
    // The lower limit lets an agent with a stopping distance of 0 arrive at all, as it seldom hits
    // the exact point.
    const float stop = std::max(a->stoppingDistance, kArrivalEpsilon);
    Vector3 pos = Vec(ag->npos);
    // The path is never shorter than the straight line, so most frames stop here.
    if ((a->legTarget_ - pos).magnitude() > stop) return;
    // Near in a straight line can still be far on foot, for instance across a wall, so the length
    // along the path decides.
    float remaining = a->remainingDistance();
    if (remaining > stop) return;
    crowd_->resetMoveTarget(a->crowdIndex_);
    a->arrived_ = true;
    // With a stopping distance of 2 an agent usually arrives about 2 m short, so arrived_ is set
    // while reachedEnd_ stays false.
    a->reachedEnd_ = remaining <= kArrivalEpsilon;
}

void NavigationWorld::WriteBack(NavMeshAgent* a, float dt) {
    const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
    Transform* t = a->transform();
    if (a->updatePosition) {
        Vector3 p = Vec(ag->npos) + Vector3(0, a->baseOffset, 0);
        // Written only on a difference, so a standing agent does not touch its transform every
        // frame.
        if ((t->position() - p).sqrMagnitude() > 0.0f) t->SetPosition(p);
        a->writtenPosition_ = p;
    }
    Vector3 flat(ag->vel[0], 0, ag->vel[2]);
    // Below 0.01 m/s the direction is mostly noise, so the agent keeps its heading.
    if (a->updateRotation && dt > 0.0f && flat.sqrMagnitude() > 1e-4f) {
        Quaternion target = Quaternion::LookRotation(flat);
        Quaternion now = t->rotation();
        if (Quaternion::Angle(now, target) > 0.01f)
            t->SetRotation(Quaternion::RotateTowards(now, target, std::max(a->angularSpeed, 0.0f) * dt));
    }
    // Taken after both writes, or the rotation would look like an outside change in the next
    // frame.
    a->writtenVersion_ = t->version();
}

// ---- queries ----

const dtQueryFilter& NavigationWorld::FilterFor(int areaMask) const {
    if (areaMask == -1 || (areaMask & 0xffff) == 0xffff) return *filter_;
    if (!maskFilter_) maskFilter_ = std::make_unique<dtQueryFilter>();
    // There is a single mask filter, rewritten by each call, so the returned reference is good
    // only until the next call with another mask.
    maskFilter_->setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    maskFilter_->setExcludeFlags(0);
    return *maskFilter_;
}

// On failure ref is 0 and nearest is left as it was.
bool NavigationWorld::FindNearest(const Vector3& p, const Vector3& halfExtents, int areaMask,
                                  unsigned int& ref, Vector3& nearest) const {
    ref = 0;
    if (!query_ || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    float out[3];
    dtPolyRef found = 0;
    // Detour reports success with reference 0 when the box holds no polygon, so found has to be
    // tested as well.
    if (dtStatusFailed(
            query_->findNearestPoly(Ptr(p), Ptr(halfExtents), &FilterFor(areaMask), &found, out)) ||
        !found)
        return false;
    ref = found;
    nearest = Vec(out);
    return true;
}

bool NavigationWorld::FindNearestWidening(const Vector3& p, float maxReach, unsigned int& ref,
                                          Vector3& nearest) const {
    // Small boxes come first because they are cheap and usually enough. A limit of 256 gives 1, 4,
    // 16, 64 and 256; a limit of 10 gives 1, 4 and 10. The vertical reach never drops below that
    // of kPlacementReach.
    for (float reach = 1.0f;; reach *= 4.0f) {
        float r = std::min(reach, maxReach);
        if (FindNearest(p, Vector3(r, std::max(r, kPlacementReach.y), r), -1, ref, nearest)) return true;
        if (r >= maxReach) return false;
    }
}

REGISTER_ENGINE_MODULE(NavigationWorld, 200);
