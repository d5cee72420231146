#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// A moving obstacle. Its box is left out of the baked mesh; the crowd does not
// carve around it at run time, so scripts switch it off where it is in the way.
class NavMeshObstacle : public Behaviour {
  public:
    Vector3 center;
    Vector3 size = Vector3(1, 1, 1);
    bool carving = false;
};
