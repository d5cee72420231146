#pragma once

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

// Queries on the running engine's navigation mesh. Without a mesh every query fails.
class NavMesh {
  public:
    static constexpr int AllAreas = -1;

    // The nearest mesh point within maxDistance of sourcePosition on one of the areas in areaMask.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    // A path between two points near the mesh; a partial path ends at the reachable point nearest `to`.
    static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);
    // True when a mesh is loaded.
    static bool hasMesh();
};
