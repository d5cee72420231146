#pragma once

#include "engine/core/Component.h"

// Marks an object whose colliders (its own and its children's) the navigation
// mesh is baked on. Every other static collider is an obstacle that cuts the mesh.
class NavMeshWalkable : public Component {
  public:
    int area = 0;  // 0..15; queries and paths filter on it by the bit 1 << area
};
