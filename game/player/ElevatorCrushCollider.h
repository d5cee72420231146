#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Volume under a lift that crushes the player.
class ElevatorCrushCollider : public Behaviour {
  public:
    Ref<AudioClip> squishSnd;
    bool fxPlayed = false;
    float crushTime = 0.0f;
};
