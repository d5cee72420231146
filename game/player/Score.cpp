/*
 * Pays a reward into the game each time a score pop-up is enabled. Pay turns the stored weapon
 * choice into a slot, walks from the main camera's control component to the player and its
 * weapons, and tops up the reserve found there. The stored totals are raised before the score line
 * is refreshed, and a broken link in that chain costs the ammo or the refresh but not the totals.
 */
#include "game/player/Score.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/GoldText.h"
#include "game/player/PopUpText.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(Score, Behaviour) {
    FIELDS(score, weapon);
}

namespace {

constexpr int kAmmoCeiling = 1000;  // a reserve at or above this shows as 999
constexpr int kAmmoShown = 999;
constexpr int kMenuFirstFirearm = 2;
constexpr int kMenuLastFirearm = 7;
constexpr int kMenuToSlot = 1;

void AddToKey(std::string_view key, int amount) {
    KeyValueStore::SetInt(key, KeyValueStore::GetInt(key) + amount);
}

FPSPlayer* PlayerOfMainCamera() {
    GameObject* cam = GameObject::Find("Main Camera");
    CameraControl* control = cam ? cam->GetComponent<CameraControl>() : nullptr;
    return control ? control->FPSPlayerComponent.get() : nullptr;
}

WeaponBehavior* WeaponInSlot(int slot) {
    FPSPlayer* player = PlayerOfMainCamera();
    PlayerWeapons* weapons = player ? player->PlayerWeaponsComponent.get() : nullptr;
    // Stored values outside the menu's range arrive here unmapped, so the bounds are checked
    // before weaponOrder is indexed.
    if (!weapons || slot < 0 || slot >= weapons->slotCount()) return nullptr;
    GameObject* go = weapons->weaponOrder[slot].get();
    return go ? go->GetComponent<WeaponBehavior>() : nullptr;
}

}  // namespace

void Score::OnEnable() {
    weapon = KeyValueStore::GetInt(StoreKeys::kWeapon);
    Pay(*this, std::string("+").append(std::to_string(score)), score);
}

int Score::SlotOfStoredWeapon(int stored) {
    if (stored >= kMenuFirstFirearm && stored <= kMenuLastFirearm) return stored + kMenuToSlot;
    return stored;
}

int Score::RewardedAmmo(int ammo, int reward, int maxAmmo) {
    int total = ammo + reward;
    if (total >= kAmmoCeiling) total = kAmmoShown;
    // The cap is the larger of the maximum and the reserve already held: 115 + 10 with a maximum
    // of 120 gives 120, while 130 with the same maximum stays 130.
    return std::min(total, std::max(maxAmmo, ammo));
}

int Score::Pay(Behaviour& popup, const std::string& text, int amount) {
    if (Camera* cam = Camera::main()) popup.transform()->LookAt(cam->transform()->position());
    PopUpText::Set(popup.gameObject(), text);
    const int slot = SlotOfStoredWeapon(KeyValueStore::GetInt(StoreKeys::kWeapon));
    WeaponBehavior* paid = WeaponInSlot(slot);
    if (paid) paid->ammo = RewardedAmmo(paid->ammo, amount, paid->maxAmmo);
    AddToKey(StoreKeys::kGoldLevel, amount);
    AddToKey(StoreKeys::kGold, amount);
    FPSPlayer* player = PlayerOfMainCamera();
    GameObject* line = player ? player->GoldText.get() : nullptr;
    if (::GoldText* gold = line ? line->GetComponent<::GoldText>() : nullptr) gold->UpdateGold();
    // -1 also covers a valid slot that holds no weapon; both totals have been paid by then.
    return paid ? slot : -1;
}
