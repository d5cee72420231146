#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"

class Collider;
class GameObject;
class PlayerWeapons;
class WeaponBehavior;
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

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    // The use action's take: refills an owned weapon by one magazine, or gives it, making room at the
    // carrying limit.
    void PickUpItem();
    // Removes the pick-up once `waitTime` seconds have passed (a dead character's dropped weapon).
    Routine DestroyWeapon(float waitTime);
    // For scene events: the pick-up sound, then gone when it is used up.
    void RemovePickup();
    void FreePooledObjects();

  private:
    void FindSlot(const PlayerWeapons& weapons);
    void RefillOwned(WeaponBehavior& weapon);
    void MakeRoom(PlayerWeapons& weapons, const WeaponBehavior& taken);
    int FirstDroppableFrom(const PlayerWeapons& weapons) const;

    int slotIndex_ = -1;
};
