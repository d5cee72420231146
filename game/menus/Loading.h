#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// The loading scene: loads the chosen map after a pause.
class Loading : public ::Behaviour {
  public:
    Ref<::GameObject> musicobj;
};
