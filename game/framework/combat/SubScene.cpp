#include "game/framework/combat/SubScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(SubScene::LoadingState, "notLoaded", "loading", "loaded");
REGISTER_COMPONENT(SubScene, Behaviour) {
    FIELDS(loadingDistance, subSceneTemplate, lastInstacie, loadingState);
}
