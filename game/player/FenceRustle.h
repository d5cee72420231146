#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Collider;
// Trigger volume on fences that rattles when the player passes.
class FenceRustle : public Behaviour {
  public:
    std::vector<Ref<AudioClip>> fenceRustles;
    float rustleVol = 1.0f;

    void OnTriggerEnter(Collider& other) override;
};
