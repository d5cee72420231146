/*
 * Hides the lock overlays of playable levels on the selected map. The stored map and unlock values
 * are read again on each update, so a change to either shows on the next frame.
 */
#include "game/menus/Levels.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"

REGISTER_COMPONENT(Levels, Behaviour) {
    FIELDS(Button00, Button01, Button02, Button03, Button04, Button05, Button06, Button07, Button08,
           Button09);
}

namespace {
constexpr int kLevelsPerMap = 10;
constexpr int kTenLevelMaps = 6;
}  // namespace

void Levels::Update() {
    const int map = KeyValueStore::GetInt(StoreKeys::kMap);
    // Maps outside 0 to 5 leave the overlays as they are.
    if (map < 0 || map >= kTenLevelMaps) return;
    HidePlayableOverlays(map, KeyValueStore::GetInt(StoreKeys::kLevelUnlock));
}

// Slide i of map m is level 10 m + i + 1, playable once "LevelUnlock" reaches it. Overlays are only hidden.
void Levels::HidePlayableOverlays(int map, int levelUnlock) {
    const std::array<GameObject*, kLevelsPerMap> overlays = {
        Button00.get(), Button01.get(), Button02.get(), Button03.get(), Button04.get(),
        Button05.get(), Button06.get(), Button07.get(), Button08.get(), Button09.get()};
    // On map 2 with an unlock value of 23, overlays 0 to 2 are hidden, which are levels 21 to 23.
    // Unset overlays are skipped.
    for (int i = 0; i < kLevelsPerMap; ++i)
        if (overlays[static_cast<size_t>(i)] && levelUnlock > kLevelsPerMap * map + i)
            overlays[static_cast<size_t>(i)]->SetActive(false);
}
