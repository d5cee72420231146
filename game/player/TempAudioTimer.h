#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameObject;

// On each pooled audio player: frees the player (deactivates it, which returns it to the pool) when its
// clip has played.
class TempAudioTimer : public Behaviour {
  public:
    Ref<AudioSource> aSource;
    Ref<GameObject> obj;

    void Awake() override;
    // Waits `seconds` of game time, then deactivates the player.
    Routine DeactivateTimer(float seconds);
};
