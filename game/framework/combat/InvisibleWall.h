#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// A wall that stops characters but lets every projectile through: projectiles stop colliding with the
// walls of this list when fired. The wall's object carries the collider.
class InvisibleWall : public ::Behaviour {
  public:
    // Every wall of the scene; emptied whole when any wall is destroyed.
    static inline std::vector<Ref<::InvisibleWall>> invisibleWallList;

    void Start() override;
    void OnDestroy() override;
};
