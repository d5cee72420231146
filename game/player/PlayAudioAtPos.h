#pragma once

#include "engine/math/Vector3.h"

class AudioClip;
class AudioSource;

// One-shot positional sounds on the pooled audio players.
class PlayAudioAtPos {
  public:
    // Plays `clip` once at `position`; the player is freed after the clip's length. A null clip plays
    // nothing and returns null.
    static AudioSource* PlayClipAt(AudioClip* clip, const Vector3& position, float volume, float spatialBlend,
                                   float pitch = 1.0f, float minDistance = 1.0f, float maxDistance = 500.0f);
};
