#pragma once

#include "engine/physics/Collision.h"

// What the lift and the moving platform share.
namespace MovingWorld {

// Ejected shells that land on a moving surface go straight back to their pool instead of riding along.
void ReturnShellToPool(const Collision& collision);

// The distance a moving surface covers this frame; its speed is in metres per 1/60 s.
float StepThisFrame(float direction, float speed);

}  // namespace MovingWorld
