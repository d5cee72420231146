#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class InputControl;

// Trigger volume that lets the player climb.
class Ladder : public Behaviour {
  public:
    Ref<GameObject> playerObj;
    bool playClimbingAudio = true;
    Ref<InputControl> InputComponent;
};
