/*
 * Brings the map screen in line with the store on every Update: the non-stop lock, the cap on the
 * unlocked level and four pairs of on/off marks. Because it polls, the toggles in Menu need only
 * write their key and the marks follow. Objects left unwired are skipped.
 */
#include "game/menus/Maps.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/menus/Menu.h"

REGISTER_COMPONENT(Maps, Behaviour) {
    FIELDS(UnlockNonstopmode, Easycheck, Easycheck2, Easyrobotcheck, Easyrobotcheck2, Easygrannycheck,
           Easygrannycheck2, Easyaliencheck, Easyaliencheck2);
}

namespace {

// The non-stop mode opens once the last level is playable.
constexpr int kNonStopUnlockLevel = 60;

void Show(GameObject* mark, bool shown) {
    if (mark) mark->SetActive(shown);
}

// Value 1 shows the "on" mark and hides the "off" one; any other value the reverse.
void ShowSelection(std::string_view key, GameObject* on, GameObject* off) {
    const bool selected = KeyValueStore::GetInt(key) == 1;
    Show(on, selected);
    Show(off, !selected);
}

}  // namespace

void Maps::Update() {
    const int unlocked = KeyValueStore::GetInt(StoreKeys::kLevelUnlock);
    // The lock is only hidden here; a lower value later does not bring it back.
    if (unlocked >= kNonStopUnlockLevel && UnlockNonstopmode) UnlockNonstopmode->SetActive(false);
    // 60 stays as it is; 61 and above are stored as 61.
    if (unlocked > Menu::kMaxLevelUnlock - 1)
        KeyValueStore::SetInt(StoreKeys::kLevelUnlock, Menu::kMaxLevelUnlock);
    ShowSelection(StoreKeys::kEasy, Easycheck.get(), Easycheck2.get());
    ShowSelection(StoreKeys::kRobot, Easyrobotcheck.get(), Easyrobotcheck2.get());
    ShowSelection(StoreKeys::kGranny, Easygrannycheck.get(), Easygrannycheck2.get());
    ShowSelection(StoreKeys::kAlien, Easyaliencheck.get(), Easyaliencheck2.get());
}
