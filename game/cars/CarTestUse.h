#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// The car test scene's stand-in for the player's use action: F on foot near a car sends it "PickUpItem",
// as the use ray will. Optionally seats the player in `car` once it has settled.
class CarTestUse : public ::Behaviour {
  public:
    Ref<::GameObject> player;
    Ref<::GameObject> car;
    float reach = 6.0f;
    bool startInCar = true;
    float startDelay = 1.2f;

    void Update() override;

  private:
    bool seated_ = false;
};
