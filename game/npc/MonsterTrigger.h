/*
 * Declares the component that holds a list of characters back from Start until the player enters.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Collider;
class GameObject;

// Trigger volume that wakes characters once.
class MonsterTrigger : public Behaviour {
  public:
    std::vector<Ref<GameObject>> npcsToTrigger;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};
