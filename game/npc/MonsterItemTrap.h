#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Usable item that wakes characters.
class MonsterItemTrap : public Behaviour {
  public:
    std::vector<Ref<GameObject>> npcsToTrigger;

    void Start() override;
    // The player used the trap.
    void ActivateObject();
};
