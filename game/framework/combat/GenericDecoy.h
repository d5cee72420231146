#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/combat/ExplosionableObject.h"

// Attracts enemies within its influence.
class GenericDecoy : public ::ExplosionableObject {
  public:
    static inline std::vector<Ref<::GenericDecoy>> decoyList;

    float lifeVariationSpeed = 2.0f;
    float life = 100.0f;
    float damageWhenExploding = 100.0f;
    float Influence = 30.0f;
    bool isWorking = true;
};
