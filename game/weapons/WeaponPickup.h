#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

class GameObject;
class Transform;

// Pick-up that gives a weapon.
class WeaponPickup : public Behaviour {
  public:
    Ref<Transform> myTransform;
    bool removeOnUse = true;
    Ref<AudioClip> pickupSound;
    Ref<AudioClip> fullSound;
    int weaponNumber = 0;
    Ref<GameObject> weaponObj;
    int weaponToDrop = 0;
    float startTime = 0.0f;
    Ref<Texture> weaponPickupReticle;
};
