#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Each enabling toggles the flashlight once and switches this component off again, so a button that
// enables it works as a light switch.
class nightvision : public Behaviour {
  public:
    Ref<GameObject> flashlight;

    void OnEnable() override;
};
