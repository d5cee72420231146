#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

class Collider;
// Trigger volume that pulls the player up over a ledge; single use until re-armed.
class EdgeClimbTrigger : public Behaviour {
  public:
    float upwardPullForce = 0.3f;
    Ref<GameObject> playerObj;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
