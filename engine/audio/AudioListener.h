#pragma once

#include "engine/core/Behaviour.h"

// The ears of the scene: sounds are heard from the most recently enabled
// active listener. Volume and pause are global, like the mixer they control.
class AudioListener : public Behaviour {
  public:
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};
