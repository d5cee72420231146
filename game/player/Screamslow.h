#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Scream sound object that removes itself after a while.
class Screamslow : public Behaviour {
  public:
    Ref<AudioSource> otherfx;

    void Start() override;
    // The scream slows down with bullet time.
    void Update() override;
};
