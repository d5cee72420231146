#pragma once

#include "engine/navigation/NavMeshBuildInput.h"

class Collider;

// Gathers the bake input from the live scene: every enabled, solid, static
// collider (no Rigidbody on its object or above). Colliders under a
// NavMeshWalkable are walkable on its area; the rest are obstacles. Agents,
// moving obstacles, character controllers and wheels are left out.
class NavMeshSourceCollector {
  public:
    static void Collect(NavMeshBuildInput& input);
    // Adds one collider's shape in world space; false for shapes it cannot read.
    static bool AddCollider(const Collider& collider, int area, NavMeshBuildInput& input);
};
