/*
 * Switches off the music, waits two seconds and then loads one scene, picked by two stored keys.
 * Start launches the BeginAfterPause routine, which ends in Begin; Begin reads the keys and leaves
 * the choice to SceneFor, a static lookup that touches neither store nor scene.
 */
#include "game/menus/Loading.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"

REGISTER_COMPONENT(Loading, Behaviour) {
    FIELDS(musicobj);
    METHODS(Begin);
}

namespace {

constexpr float kPause = 2.0f;
constexpr const char* kMusicObject = "music";

struct MapScenes {
    const char* level;
    const char* menu;  // where leaving that map returns to
};
// The row number is the stored "Map" value that Menu writes, so the rows cannot be reordered: 6 is
// "bunker", which returns to "Menu2".
constexpr std::array<MapScenes, 9> kMaps{{
    {"House", "Menu"},
    {"Office", "Menu"},
    {"Supermarket", "Menu"},
    {"Cafeteria", "Menu"},
    {"Gallery", "Menu"},
    {"urban", "Menu"},
    {"bunker", "Menu2"},
    {"cementery", "Menu2"},
    {"space", "Menu2"},
}};

}  // namespace

void Loading::Start() {
    if (!musicobj) musicobj = GameObject::Find(kMusicObject);
    if (musicobj)
        if (AudioSource* source = musicobj->GetComponent<AudioSource>()) source->SetEnabled(false);
    StartRoutine(BeginAfterPause());
}

Routine Loading::BeginAfterPause() {
    co_await WaitForSeconds(kPause);
    Begin();
}

// A map outside the table leaves the player here, as the stored value gives nothing to load.
void Loading::Begin() {
    // The keys are read after the pause, so values written during it still count.
    const std::string scene =
        SceneFor(KeyValueStore::GetInt(StoreKeys::kMap), KeyValueStore::GetInt(StoreKeys::kExitMenu) == 1);
    if (!scene.empty()) SceneManager::LoadScene(scene);
}

std::string Loading::SceneFor(int map, bool exitToMenu) {
    if (map < 0 || map >= static_cast<int>(kMaps.size())) return {};
    return exitToMenu ? kMaps[map].menu : kMaps[map].level;
}

