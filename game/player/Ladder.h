/*
 * Declares the trigger component that finds the player in Start and switches climbing on and off;
 * playClimbingAudio set to false keeps the climb silent.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FPSRigidBodyWalker;
class GameObject;
class InputControl;

class Collider;
// Trigger volume that lets the player climb.
class Ladder : public Behaviour {
  public:
    Ref<GameObject> playerObj;
    bool playClimbingAudio = true;
    Ref<InputControl> InputComponent;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

  private:
    FPSRigidBodyWalker* Walker(Collider& other) const;
};
