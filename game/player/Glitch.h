#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Switches the glitch effect and its sound.
class Glitch : public Behaviour {
  public:
    Ref<GameObject> glitchobject;
    Ref<GameObject> glitchsound;
};
