#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class WeaponEffects;

// The proving ground's hit effects: at load its effects template goes onto the player's weapon root, where
// the player and the weapons look for their effects, unless the root has its own already.
class ProvingHitsRig : public Behaviour {
  public:
    Ref<WeaponEffects> effects;

    void Awake() override;
};
