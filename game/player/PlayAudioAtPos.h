#pragma once

#include "engine/math/Vector3.h"

class AudioClip;
class AudioSource;

// One-shot positional sounds on the sound players of object pool 0.
class PlayAudioAtPos {
  public:
    // Plays `clip` once at `position` on the next sound player of pool 0, freed after the clip's length
    // in game time. A null clip, or a scene without sound players, plays nothing and returns null.
    static AudioSource* PlayClipAt(AudioClip* clip, const Vector3& position, float volume, float spatialBlend,
                                   float pitch = 1.0f, float minDistance = 1.0f, float maxDistance = 500.0f);
};
