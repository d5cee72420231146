#include "game/weapons/WeaponPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PickupSupport.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(WeaponPickup, Behaviour) {
    FIELDS(myTransform, removeOnUse, pickupSound, fullSound, weaponNumber, weaponObj, weaponToDrop, startTime,
           weaponPickupReticle);
    METHODS(PickUpItem, DestroyWeapon, RemovePickup, FreePooledObjects);
}

namespace {

constexpr int kMinigunNumber = 15;
constexpr int kRocketLauncherNumber = 16;

PlayerWeapons* Weapons() {
    return PickupSupport::PlayerWeaponsOf(PickupSupport::PlayerCamera());
}

void ShowIcon(GameObject* icon) {
    if (icon) icon->SetActive(true);
}

}  // namespace

void WeaponPickup::Start() {
    myTransform = transform();
    CameraControl* camera = PickupSupport::PlayerCamera();
    if (PlayerWeapons* weapons = PickupSupport::PlayerWeaponsOf(camera)) FindSlot(*weapons);
    PickupSupport::IgnoreWalker(*this, camera);
}

// Looked up again at each take: the weapons number their slots when they start, which may be after this.
void WeaponPickup::FindSlot(const PlayerWeapons& weapons) {
    weaponObj = PickupSupport::SlotWithNumber(weapons, weaponNumber, &slotIndex_);
}

void WeaponPickup::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player") && gameObject()->CompareTag("Usable")) PickUpItem();
}

void WeaponPickup::PickUpItem() {
    PlayerWeapons* weapons = Weapons();
    if (!weapons) return;
    FindSlot(*weapons);
    WeaponBehavior* weapon = weaponObj ? weaponObj->GetComponent<WeaponBehavior>() : nullptr;
    if (!weapon) return;
    if (weapon->haveWeapon) {
        RefillOwned(*weapon);
        return;
    }
    if (weapons->totalWeapons >= weapons->maxWeapons && weapon->addsToTotalWeaps) MakeRoom(*weapons, *weapon);
    weapon->haveWeapon = true;
    // A weapon from a pick-up that stays is never thrown out as a copy later.
    weapon->dropWillDupe = !removeOnUse;
    // The slot the pick-up's weapon sits in: the same as its number in every scene that numbers slots in
    // order, and still the right one in a scene that does not.
    weapons->SelectWeapon(slotIndex_ >= 0 ? slotIndex_ : weapon->weaponNumber);
    if (FPSPlayer* player = weapons->FPSPlayerComponent.get()) {
        if (weaponNumber == kMinigunNumber) ShowIcon(player->iconminigun.get());
        if (weaponNumber == kRocketLauncherNumber) ShowIcon(player->rpgicon.get());
    }
    weapons->UpdateTotalWeapons();
    RemovePickup();
}

void WeaponPickup::RefillOwned(WeaponBehavior& weapon) {
    if (weapon.ammo >= weapon.maxAmmo || !removeOnUse || weapon.meleeSwingDelay != 0.0f) {
        PickupSupport::PlaySound(*this, fullSound.get());
        return;
    }
    weapon.ammo = std::min(weapon.ammo + weapon.bulletsPerClip, weapon.maxAmmo);
    RemovePickup();
}

// At the carrying limit one weapon must go: the one in hand when it can be dropped, else the first
// droppable one from the current slot on.
void WeaponPickup::MakeRoom(PlayerWeapons& weapons, const WeaponBehavior& taken) {
    WeaponBehavior* inHand = weapons.CurrentWeaponBehaviorComponent.get();
    if (inHand && inHand->droppable) {
        if (removeOnUse && !taken.dropWillDupe && !inHand->dropWillDupe) {
            weapons.DropWeapon(weapons.currentWeapon);
        } else {
            inHand->dropWillDupe = false;
            inHand->haveWeapon = false;
        }
        return;
    }
    weaponToDrop = FirstDroppableFrom(weapons);
    if (!removeOnUse || taken.dropWillDupe) {
        WeaponBehavior* gone = weapons.SlotBehavior(weaponToDrop);
        if (gone) gone->haveWeapon = gone->dropWillDupe = false;
    } else {
        weapons.DropWeapon(weaponToDrop);
    }
}

int WeaponPickup::FirstDroppableFrom(const PlayerWeapons& weapons) const {
    auto droppableAt = [&weapons](int slot) {
        const WeaponBehavior* w = weapons.SlotBehavior(slot);
        return w && w->haveWeapon && w->droppable;
    };
    for (int slot = weapons.currentWeapon; slot < weapons.slotCount(); ++slot)
        if (droppableAt(slot)) return slot;
    for (int slot = 0; slot < weapons.slotCount(); ++slot)
        if (droppableAt(slot)) return slot;
    return weaponToDrop;
}

Routine WeaponPickup::DestroyWeapon(float waitTime) {
    startTime = Time::time();
    while (Time::time() <= startTime + waitTime) co_await nullptr;
    FreePooledObjects();
    Object::Destroy(gameObject());
}

void WeaponPickup::RemovePickup() {
    PickupSupport::PlaySound(*this, pickupSound.get());
    if (!removeOnUse) return;
    FreePooledObjects();
    Object::Destroy(gameObject());
}

void WeaponPickup::FreePooledObjects() {
    PickupSupport::FreePooledObjects(*gameObject());
}
