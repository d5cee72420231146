#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// The proving ground's usable lamp switch: a tap of the use key turns its lamp on or off with a clank
// played through the positional sound players.
class ProvingSwitch : public Behaviour {
  public:
    Ref<GameObject> lamp;
    Ref<AudioClip> clank;
    int pickUps = 0;      // "PickUpItem" messages received
    int activations = 0;  // "ActivateObject" messages received

    void PickUpItem(GameObject* user);
    void ActivateObject();
};
