#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioSource;

// Ring of audio sources for rapid repeats of one clip.
class SoundPool : public ::Behaviour {
  public:
    std::vector<Ref<::AudioSource>> audioSourceList;
    int actualPoolIndex = 0;
};
