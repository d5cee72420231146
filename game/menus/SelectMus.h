#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Music track button.
class SelectMus : public ::Behaviour {
  public:
    std::vector<Ref<::GameObject>> Tracks;
    Ref<::GameObject> noaudio;
};
