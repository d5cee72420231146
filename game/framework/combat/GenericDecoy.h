#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/combat/ExplosionableObject.h"

// Draws enemies within its influence to itself; blasts leave it alone.
class GenericDecoy : public ::ExplosionableObject {
  public:
    // Every decoy of the scene; emptied whole when any decoy is destroyed.
    static inline std::vector<Ref<::GenericDecoy>> decoyList;

    float lifeVariationSpeed = 2.0f;
    float life = 100.0f;
    float damageWhenExploding = 100.0f;
    float Influence = 30.0f;
    bool isWorking = true;

    void StartExtended() override;
    void OnDestroy() override;

    bool GetIsWorking() const { return enabled() && isWorking; }
};
