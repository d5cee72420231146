#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// A wall that stops projectiles.
class InvisibleWall : public ::Behaviour {
  public:
    static inline std::vector<Ref<::InvisibleWall>> invisibleWallList;
};
