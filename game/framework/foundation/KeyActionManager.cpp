#include "game/framework/foundation/KeyActionManager.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(KeyActionManager, Behaviour) {
    type.Field("escapeKey", &KeyActionManager::escapeKey)
        .Field("returnKey", &KeyActionManager::returnKey)
        .Field("restartKey", &KeyActionManager::restartKey)
        .Field("reloadCharacterKey", &KeyActionManager::reloadCharacterKey)
        .Field("actionKey", &KeyActionManager::actionKey)
        .Field("cameraKey", &KeyActionManager::cameraKey)
        .Field("boostKey", &KeyActionManager::boostKey)
        .Field("jumpKey", &KeyActionManager::jumpKey)
        .Field("forwardKey", &KeyActionManager::forwardKey)
        .Field("backwardKey", &KeyActionManager::backwardKey)
        .Field("leftKey", &KeyActionManager::leftKey)
        .Field("rightKey", &KeyActionManager::rightKey)
        .Field("runKey", &KeyActionManager::runKey);
}
