#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Collider;

// Volume under a lift that crushes the player: one crush per entry, re-armed once the player has left
// more than a second after it.
class ElevatorCrushCollider : public Behaviour {
  public:
    Ref<AudioClip> squishSnd;
    bool fxPlayed = false;
    float crushTime = 0.0f;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
