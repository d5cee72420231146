#include "game/framework/combat/SceneConnector.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/Fadeable.h"

REGISTER_COMPONENT(combat::SceneConnector, Behaviour) {
    type.Field("levelToLoad", &combat::SceneConnector::levelToLoad)
        .Field("SceneConnectorCamera", &combat::SceneConnector::SceneConnectorCamera)
        .Field("LoadingBG", &combat::SceneConnector::LoadingBG)
        .Field("actualLevel", &combat::SceneConnector::actualLevel);
}
