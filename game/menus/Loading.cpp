#include "game/menus/Loading.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"

REGISTER_COMPONENT(Loading, Behaviour) {
    FIELDS(musicobj);
}

// minimal until the menu shell lands
namespace {
constexpr float kLoadingPause = 2.0f;
constexpr const char* kMapScenes[] = {"House", "Office", "Supermarket", "Cafeteria", "Gallery",
                                      "urban", "bunker", "cementery",   "space"};
constexpr int kFirstAssaultMap = 6;
}  // namespace

void Loading::Start() {
    StartRoutine(Begin());
}

Routine Loading::Begin() {
    co_await WaitForSeconds(kLoadingPause);
    const int map = KeyValueStore::GetInt(StoreKeys::kMap);
    if (map < 0 || map >= static_cast<int>(std::size(kMapScenes))) co_return;
    if (KeyValueStore::GetInt(StoreKeys::kExitMenu) == 1)
        SceneManager::LoadScene(map < kFirstAssaultMap ? "Menu" : "Menu2");
    else
        SceneManager::LoadScene(kMapScenes[map]);
}
// end minimal until the menu shell lands
