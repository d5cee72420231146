#pragma once

#include "engine/core/Behaviour.h"

class Collider;
class FPSPlayer;
class GameObject;

// Volume that kills whatever enters it: the player dies, loose physics objects vanish.
class InstantDeathCollider : public Behaviour {
  public:
    // Makes sure the object has a trigger volume (a box when it has no collider).
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    // Enough damage to end any health the player can have: damage on foot is halved, and health can be
    // healed up to the maximum.
    static void Kill(FPSPlayer& player);

  private:
    static bool CarriesThePlayer(const GameObject& go);
};
