#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Footsteps;

class Collider;
// Trigger volume on bushes that rustles when the player passes.
class FoliageRustle : public Behaviour {
  public:
    Ref<AudioSource> rustleFx;
    Ref<Footsteps> FootstepsComponent;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};
