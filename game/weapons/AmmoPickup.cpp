/*
 * Gives the player ammunition for one weapon when picked up. Start finds the player's weapons
 * through the camera; PickUpItem then finds the weapon by its number, tops up its ammunition, may
 * hand over the weapon itself, and removes the pickup if it is for single use.
 */
#include "game/weapons/AmmoPickup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/CameraControl.h"
#include "game/weapons/PickupSupport.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(AmmoPickup, Behaviour) {
    FIELDS(myTransform, removeOnUse, pickupSound, fullSound, weaponNumber, ammoToAdd, objectPoolIndex,
           weaponObj, WeaponBehaviorComponent, PlayerWeaponsComponent, ammoPickupReticle);
    METHODS(PickUpItem, FreePooledObjects);
}

void AmmoPickup::Start() {
    myTransform = transform();
    CameraControl* camera = PickupSupport::PlayerCamera();
    PlayerWeaponsComponent = PickupSupport::PlayerWeaponsOf(camera);
    PickupSupport::IgnoreWalker(*this, camera);
    FindSlot();
}

// Looked up again at each take: the weapons number their slots when they start, which may be after this.
void AmmoPickup::FindSlot() {
    if (!PlayerWeaponsComponent) return;
    weaponObj = PickupSupport::SlotWithNumber(*PlayerWeaponsComponent, weaponNumber);
    WeaponBehaviorComponent = weaponObj ? weaponObj->GetComponent<WeaponBehavior>() : nullptr;
}

void AmmoPickup::PickUpItem() {
    FindSlot();
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    // With no such weapon the pickup stays in place and makes no sound.
    if (!weapon) return;
    // A full weapon takes nothing, and the pickup is kept for later.
    if (weapon->ammo >= weapon->maxAmmo) {
        PickupSupport::PlaySound(*this, fullSound.get());
        return;
    }
    // Any excess is lost: 25 rounds plus 10 with a maximum of 30 gives 30.
    weapon->ammo = std::min(weapon->ammo + ammoToAdd, weapon->maxAmmo);
    PickupSupport::PlaySound(*this, pickupSound.get());
    if (!weapon->doReload && !weapon->haveWeapon && !weapon->nonReloadWeapon)
        GiveWeaponWithoutMagazine(*weapon);
    if (removeOnUse) Remove();
}

// Weapons fed straight from the reserve (a bow, thrown weapons) come with their ammunition.
void AmmoPickup::GiveWeaponWithoutMagazine(WeaponBehavior& weapon) {
    weapon.haveWeapon = true;
    if (!PlayerWeaponsComponent) return;
    int slot = -1;
    PickupSupport::SlotWithNumber(*PlayerWeaponsComponent, weapon.weaponNumber, &slot);
    // Selection goes by slot index, which may differ from the weapon's number; the number is used
    // only if no slot was found.
    PlayerWeaponsComponent->SelectWeapon(slot >= 0 ? slot : weapon.weaponNumber);
}

void AmmoPickup::Remove() {
    FreePooledObjects();
    // Index 0 means the object belongs to no pool, so it is destroyed, as it also is when no pool
    // exists.
    if (objectPoolIndex != 0 && KelObjectPool::instance)
        KelObjectPool::instance->RecyclePooledObj(objectPoolIndex, gameObject());
    else
        Object::Destroy(gameObject());
}

void AmmoPickup::FreePooledObjects() {
    PickupSupport::FreePooledObjects(*gameObject());
}
