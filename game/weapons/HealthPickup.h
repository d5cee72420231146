#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

class FPSPlayer;
class GameObject;
class Transform;

// Pick-up that heals the player.
class HealthPickup : public Behaviour {
  public:
    Ref<Transform> myTransform;
    bool removeOnUse = true;
    Ref<AudioClip> pickupSound;
    Ref<AudioClip> fullSound;
    float healthToAdd = 25.0f;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<Texture> healthPickupReticle;

    void Start() override;

    // The use action's take, with the user's object.
    void PickUpItem(GameObject* user);
    void FreePooledObjects();
};
