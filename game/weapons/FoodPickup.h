#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FPSPlayer;
class GameObject;
class Transform;

// Pick-up meant to ease hunger.
class FoodPickup : public Behaviour {
  public:
    Ref<Transform> myTransform;
    bool removeOnUse = true;
    Ref<AudioClip> pickupSound;
    Ref<AudioClip> fullSound;
    int hungerToRemove = 15;
    int healthToRestore = 5;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> FPSPlayerComponent;

    void Start() override;

    // Food has no effect: its settings are kept for the scenes that set them.
    void PickUpItem();
    void FreePooledObjects();
};
