#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildInput.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSettings.h"

class Engine;
class NavMeshAgent;
class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

// The engine's navigation: the baked mesh of the active scene, the queries on
// it and the crowd that moves the enabled agents.
class NavigationWorld : public EngineModule {
  public:
    struct BakeInfo {
        bool hasMesh = false;
        bool fromCache = false;
        uint64_t hash = 0;
        int tiles = 0;
        int polygons = 0;
        int inputTriangles = 0;
        double seconds = 0.0;
        std::string cachePath;
    };

    explicit NavigationWorld(Engine& engine);
    ~NavigationWorld() override;
    // The module of the running engine (null without one).
    static NavigationWorld* current();

    void AfterUpdate() override;
    void SceneLoaded(const Scene& scene) override;
    void SceneUnloading(const Scene& scene) override;

    // Bakes (or loads from the cache) the mesh of the active scene's walkable colliders,
    // with the scene's "navigation" settings. False when nothing is walkable.
    bool BakeFromScene();
    bool BakeFromScene(const Scene& scene);
    bool Bake() { return BakeFromScene(); }
    // Bakes from triangles given directly (tools, benchmarks, tests).
    bool Bake(const NavMeshBuildInput& input, const NavMeshSettings& settings);
    // Drops the mesh; agents go off it.
    void Clear();

    bool hasMesh() const { return mesh_ != nullptr; }
    const BakeInfo& lastBake() const { return lastBake_; }
    const NavMeshSettings& settings() const { return settings_; }
    void SetCacheEnabled(bool enabled) { cacheEnabled_ = enabled; }
    bool cacheEnabled() const { return cacheEnabled_; }
    // Crowd capacity; agents beyond it are refused. Changing it rebuilds the crowd.
    int maxAgents() const { return maxAgents_; }
    void SetMaxAgents(int count);
    int crowdAgentCount() const { return crowdCount_; }

    // ---- for NavMesh, NavMeshAgent and tools ----
    dtNavMesh* navMesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    dtCrowd* crowd() const { return crowd_; }
    // The nearest polygon to `p` inside the box of `halfExtents` whose area is in `areaMask`.
    bool FindNearest(const Vector3& p, const Vector3& halfExtents, int areaMask, unsigned int& ref,
                     Vector3& nearest) const;
    // Like FindNearest, widening the box up to `maxReach` metres until something is found.
    bool FindNearestWidening(const Vector3& p, float maxReach, unsigned int& ref, Vector3& nearest) const;
    const dtQueryFilter& FilterFor(int areaMask) const;

    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    // Tries to put an enabled agent into the crowd at the mesh point nearest `position`.
    bool Place(NavMeshAgent* agent, const Vector3& position);
    void Remove(NavMeshAgent* agent);
    // Moves a crowd agent to `position`, sliding along the mesh when it is near, else jumping.
    void Relocate(NavMeshAgent* agent, const Vector3& position, bool slideOnly);
    void WriteBack(NavMeshAgent* agent, float dt);
    // Hands the crowd the next stretch of the way to the agent's destination.
    bool PlanLeg(NavMeshAgent* agent);

  private:
    static constexpr int kProgressSteps = 10;  // progress lines per bake
    bool Install(const NavMeshData& data);
    // While a mesh is baked (not when it comes from the cache): every tenth is logged, for
    // headless runs, and every step goes to the engine's load progress, for a window's bar.
    NavMeshBuilder::Progress BakeProgress();
    void CreateCrowd();
    void DestroyCrowd();
    void PlaceWaitingAgents();
    void PushParams(NavMeshAgent* agent, bool force);
    float BrakingSpeed(const NavMeshAgent* agent) const;
    void SyncMovedObject(NavMeshAgent* agent);
    void CheckArrival(NavMeshAgent* agent);
    void ContinueLongWay(NavMeshAgent* agent);

    Engine& engine_;
    NavMeshSettings settings_;
    BakeInfo lastBake_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    mutable std::unique_ptr<dtQueryFilter> maskFilter_;
    std::vector<NavMeshAgent*> agents_;  // enabled agents, in or out of the crowd
    int maxAgents_ = 128;
    bool maxAgentsSetByCode_ = false;
    int crowdCount_ = 0;
    bool capacityWarned_ = false;
    bool cacheEnabled_ = true;
};
