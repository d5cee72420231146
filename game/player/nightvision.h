#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Each enabling toggles the flashlight once.
class nightvision : public Behaviour {
  public:
    Ref<GameObject> flashlight;
};
