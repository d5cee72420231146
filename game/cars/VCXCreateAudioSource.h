#pragma once

#include <string>

class AudioClip;
class AudioSource;
class GameObject;

// Sound-source factory of the car family.
class VCXCreateAudioSource {
  public:
    // A child of `go` named `audioName` carrying a positional source; with `destroyAfterFinished` the
    // child goes once the clip has played (at the end of this frame when there is no clip).
    static AudioSource* NewAudioSource(GameObject* go, const std::string& audioName, float minDistance,
                                       float volume, AudioClip* audioClip, bool loop, bool playNow,
                                       bool destroyAfterFinished);
};
