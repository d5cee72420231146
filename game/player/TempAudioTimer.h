#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Frees a pooled audio player when its clip ends.
class TempAudioTimer : public Behaviour {
  public:
    Ref<AudioSource> aSource;
    Ref<GameObject> obj;
};
