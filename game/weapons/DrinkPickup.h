#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FPSPlayer;
class GameObject;
class Transform;

// Pick-up that quenches thirst.
class DrinkPickup : public Behaviour {
  public:
    Ref<Transform> myTransform;
    bool removeOnUse = true;
    Ref<AudioClip> pickupSound;
    Ref<AudioClip> fullSound;
    int thirstToRemove = 15;
    int healthToRestore = 5;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> FPSPlayerComponent;

    void Start() override;

    // The use action's take: thirst down to at most 0, health up to at most the maximum.
    void PickUpItem();
    void FreePooledObjects();
};
