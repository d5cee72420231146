#include "game/menus/wave.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"

REGISTER_COMPONENT(wave, Behaviour) {
    FIELDS(robot, alien);
}

namespace {
bool EitherIsOne(std::string_view chosen, std::string_view forced) {
    return KeyValueStore::GetInt(chosen) == 1 || KeyValueStore::GetInt(forced) == 1;
}
}  // namespace

// The alien rule comes last: a group marked both robot and alien goes by the alien selection.
bool wave::Selected(bool robot, bool alien) {
    if (alien) return EitherIsOne(StoreKeys::kAlien, StoreKeys::kAlien1);
    if (robot) return EitherIsOne(StoreKeys::kRobot, StoreKeys::kRobot1);
    return EitherIsOne(StoreKeys::kEasy, StoreKeys::kEasy1);
}

void wave::Awake() {
    if (!Selected(robot, alien)) gameObject()->SetActive(false);
}
