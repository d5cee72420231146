#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioClip;
class AudioSource;

// Ring of audio sources for rapid repeats of one clip: each Play takes the next source, so a sound
// overlaps itself until the ring comes round again.
class SoundPool : public ::Behaviour {
  public:
    std::vector<Ref<::AudioSource>> audioSourceList;
    int actualPoolIndex = 0;

    // Makes `voices` sources under "_SOUND_POOLS/<clip>_Pool/<clip>_pool_<i>"; without a clip, none.
    void CreatePool(const std::string& objectName, ::AudioClip* clip, int voices);
    // Restarts the next source of the ring at `volume`.
    void Play(float volume);
};
