#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Full-screen pain overlay.
class PainFade : public Behaviour {
  public:
    Ref<GameObject> painFadeObj;
};
