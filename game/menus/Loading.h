#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GameObject;

// The loading scene: loads the chosen map after a pause.
class Loading : public ::Behaviour {
  public:
    Ref<::GameObject> musicobj;

    // minimal until the menu shell lands: waits, then opens the chosen map or goes back to its menu.
    void Start() override;
    Routine Begin();
    // end minimal until the menu shell lands
};
