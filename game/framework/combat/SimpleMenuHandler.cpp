/*
 * Polls the button each update and hands the level change to the SceneConnector; while no
 * connector exists, a press does nothing.
 */
#include "game/framework/combat/SimpleMenuHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/SceneConnector.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_COMPONENT(SimpleMenuHandler, Behaviour) {}

void SimpleMenuHandler::Update() {
    auto* connector = combat::SceneConnector::Singleton.get();
    if (connector && ZORCrossPlatformInputManager::GetButtonDown("PlayTheGameButton"))
        connector->GoToLevelByIndex(kFirstLevelIndex);
}
