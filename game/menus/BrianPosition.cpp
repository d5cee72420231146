#include "game/menus/BrianPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"

REGISTER_COMPONENT(BrianPosition, Behaviour) {
    FIELDS(Brian, index);
}

namespace {
// The first level always uses the same placement.
constexpr size_t kFirstLevelPlace = 1;
}  // namespace

void BrianPosition::Start() {
    if (Brian.empty()) return;
    index = Random::Range(0, static_cast<int>(Brian.size()));
    size_t chosen = static_cast<size_t>(index);
    // A list too short for the first level's placement falls back to the random one.
    if (KeyValueStore::GetInt(StoreKeys::kLevel) == 1 && kFirstLevelPlace < Brian.size())
        chosen = kFirstLevelPlace;
    if (Brian[chosen]) Brian[chosen]->SetActive(true);
}
