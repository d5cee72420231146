#pragma once

#include "engine/core/Routine.h"

class Collider;

// The use lock of furniture and doors: the collider is off for a while so that one press of the use
// control cannot reach the object twice.
class ColliderLock {
  public:
    static constexpr float kUseLock = 1.0f;
    static Routine Hold(Collider* collider, float seconds = kUseLock);
};
