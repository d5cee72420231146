#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

class GameObject;
class PlayerWeapons;
class Transform;
class WeaponBehavior;

// Pick-up that gives ammunition; also on every arrow.
class AmmoPickup : public Behaviour {
  public:
    Ref<Transform> myTransform;
    bool removeOnUse = true;
    Ref<AudioClip> pickupSound;
    Ref<AudioClip> fullSound;
    int weaponNumber = 0;
    int ammoToAdd = 1;
    int objectPoolIndex = 0;
    Ref<GameObject> weaponObj;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<Texture> ammoPickupReticle;

    void Start() override;

    // The use action's take: ammunition up to the cap; a weapon without a magazine is also given.
    void PickUpItem();
    void FreePooledObjects();

  private:
    void FindSlot();
    void Remove();
    void GiveWeaponWithoutMagazine(WeaponBehavior& weapon);
};
