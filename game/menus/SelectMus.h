#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Music track button: cycles the stored "MusicTrack" through three tracks and silence.
class SelectMus : public ::Behaviour {
  public:
    std::vector<Ref<::GameObject>> Tracks;
    Ref<::GameObject> noaudio;

    void Start() override;

    void SelectTrack();
    // Shows the stored track's object (or `noaudio` for silence) and hides the others.
    void UpdateTrack();
};
