/*
 * Gives the player weapons according to two stored codes, one for the primary and one for the
 * secondary. Awake first links the weapons the scene left unset, then looks each code up in its
 * own table, whose entries tie a registry field to the storage keys of its bonuses. A match marks
 * the weapon as owned and adds the stored ammo and damage. Code 0 gives a whole list instead,
 * without bonuses.
 */
#include "game/menus/DinosaurCount.h"

#include <initializer_list>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(DinosaurCount, Behaviour) {
    FIELDS(Unarmed, Flashlight, Knife, M1911, Shotgun, MP5, AK47, MP4, Sniper, Katana, Bow, Shield,
           FragGrenade, FragGrenade2, FragGrenade3, Baseball, Minigun, Rpg);
}

namespace {

// A weapon the loadout can give, with the stored bonuses added to it. An empty key adds nothing.
struct LoadoutEntry {
    int code;
    // A pointer to member, so one static table serves whichever instance applies it through
    // this->*.
    Ref<GameObject> DinosaurCount::*weapon;
    std::string_view ammoKey;
    std::string_view damageKey;
};

// No table entry uses this code, so the table look-up and the give-everything branch cannot both
// act on one call.
constexpr int kAllWeapons = 0;

const LoadoutEntry kPrimaries[] = {
    {2, &DinosaurCount::M1911, StoreKeys::kM1911Ammo, StoreKeys::kM1911Damage},
    {3, &DinosaurCount::Shotgun, StoreKeys::kShotgunAmmoBonus, StoreKeys::kShotgunDamage},
    {4, &DinosaurCount::MP5, StoreKeys::kMP5AmmoBonus, StoreKeys::kMP5Damage},
    {5, &DinosaurCount::AK47, StoreKeys::kAK47AmmoBonus, StoreKeys::kAK47Damage},
    {6, &DinosaurCount::MP4, StoreKeys::kM4AmmoBonus, StoreKeys::kM4Damage},
    {7, &DinosaurCount::Sniper, StoreKeys::kSniperAmmoBonus, StoreKeys::kSniperDamage},
};

const LoadoutEntry kSecondaries[] = {
    {1, &DinosaurCount::Knife, {}, StoreKeys::kKnifeDamage},
    {8, &DinosaurCount::Bow, StoreKeys::kBowAmmo, StoreKeys::kBowDamage},
    {9, &DinosaurCount::Katana, {}, StoreKeys::kKatanaDamage},
    {10, &DinosaurCount::FragGrenade, StoreKeys::kGrenadeAmmoBonus, StoreKeys::kGrenadeDamage},
    {13, &DinosaurCount::Shield, {}, StoreKeys::kShieldDamage},
};

// Weapons owned when no primary, or no secondary, was ever chosen.
const std::initializer_list<Ref<GameObject> DinosaurCount::*> kAllPrimaries = {
    &DinosaurCount::M1911, &DinosaurCount::Shotgun, &DinosaurCount::MP5,
    &DinosaurCount::AK47,  &DinosaurCount::MP4,     &DinosaurCount::Sniper};
// Baseball has no entry in the secondary table, so this list is the only way the loadout gives it.
const std::initializer_list<Ref<GameObject> DinosaurCount::*> kAllSecondaries = {
    &DinosaurCount::Knife,       &DinosaurCount::Bow,    &DinosaurCount::Katana,
    &DinosaurCount::FragGrenade, &DinosaurCount::Shield, &DinosaurCount::Baseball};

// The slot of each registry field in the player's weapon root.
struct SlotEntry {
    Ref<GameObject> DinosaurCount::*weapon;
    int slot;
};
// Slots 1 and 14 are skipped, and Flashlight, FragGrenade2 and FragGrenade3 have no entry, so
// those three fields keep whatever the scene set. Slot numbers are not loadout codes: the Sniper
// is code 7 but slot 8.
const SlotEntry kSlots[] = {
    {&DinosaurCount::Unarmed, 0}, {&DinosaurCount::Knife, 2},     {&DinosaurCount::M1911, 3},
    {&DinosaurCount::Shotgun, 4}, {&DinosaurCount::MP5, 5},       {&DinosaurCount::AK47, 6},
    {&DinosaurCount::MP4, 7},     {&DinosaurCount::Sniper, 8},    {&DinosaurCount::Bow, 9},
    {&DinosaurCount::Katana, 10}, {&DinosaurCount::Baseball, 11}, {&DinosaurCount::FragGrenade, 12},
    {&DinosaurCount::Shield, 13}, {&DinosaurCount::Minigun, 15},  {&DinosaurCount::Rpg, 16},
};

WeaponBehavior* BehaviourOf(const Ref<GameObject>& weapon) {
    return weapon ? weapon->GetComponent<WeaponBehavior>() : nullptr;
}

// Bonuses are added to the weapon's current values, so a second call for the same weapon would add
// them again. With 20 rounds and a stored bonus of 1 the weapon ends at 21. Ownership is only ever
// set here, not cleared.
void Give(WeaponBehavior* w, std::string_view ammoKey, std::string_view damageKey) {
    if (!w) return;
    w->haveWeapon = true;
    if (!ammoKey.empty()) w->ammo += KeyValueStore::GetInt(ammoKey);
    if (!damageKey.empty()) w->damage += KeyValueStore::GetInt(damageKey);
}

}  // namespace

void DinosaurCount::Awake() {
    // Must come before both apply steps: a field still empty then yields no behaviour, and Give
    // skips it.
    FillFromPlayerWeapons();
    ApplyPrimary(KeyValueStore::GetInt(StoreKeys::kWeapon));
    ApplySecondary(KeyValueStore::GetInt(StoreKeys::kWeapon2));
    KeyValueStore::SetInt(StoreKeys::kEndLevel, 0);
}

void DinosaurCount::FillFromPlayerWeapons() {
    const PlayerWeapons* weapons = Object::FindObjectOfType<PlayerWeapons>();
    if (!weapons) return;
    for (const SlotEntry& entry : kSlots) {
        Ref<GameObject>& field = this->*entry.weapon;
        // A weapon linked by the scene wins over the slot, and a slot list too short for the entry
        // leaves the field empty.
        if (!field && entry.slot < weapons->slotCount())
            field = weapons->weaponOrder[static_cast<size_t>(entry.slot)];
    }
}

// A code that is neither 0 nor in the table gives nothing, as 1 does here.
void DinosaurCount::ApplyPrimary(int code) {
    for (const LoadoutEntry& entry : kPrimaries)
        if (entry.code == code) Give(BehaviourOf(this->*entry.weapon), entry.ammoKey, entry.damageKey);
    if (code == kAllWeapons)
        for (auto weapon : kAllPrimaries) Give(BehaviourOf(this->*weapon), {}, {});
}

void DinosaurCount::ApplySecondary(int code) {
    for (const LoadoutEntry& entry : kSecondaries)
        if (entry.code == code) Give(BehaviourOf(this->*entry.weapon), entry.ammoKey, entry.damageKey);
    if (code == kAllWeapons)
        for (auto weapon : kAllSecondaries) Give(BehaviourOf(this->*weapon), {}, {});
}
