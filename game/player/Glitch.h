#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Switches the glitch effect and its sound: on while this component is enabled, off when it is disabled.
class Glitch : public Behaviour {
  public:
    Ref<GameObject> glitchobject;
    Ref<GameObject> glitchsound;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Switch(bool on);
};
