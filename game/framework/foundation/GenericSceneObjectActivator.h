#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Shows the listed objects while F is held.
class GenericSceneObjectActivator : public ::Behaviour {
  public:
    std::vector<Ref<::GameObject>> sceneObjectsToActivateList;

    void Awake() override { ShowAll(false); }
    void Update() override;

  private:
    void ShowAll(bool active);
};
