#include "game/framework/combat/SceneConnector.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/Fadeable.h"

REGISTER_COMPONENT(combat::SceneConnector, Behaviour) {
    FIELDS(levelToLoad, SceneConnectorCamera, LoadingBG, actualLevel);
}
