/*
 * Registers the handler with its list of pieces.
 */
#include "game/framework/combat/SubSceneHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/SubScene.h"

REGISTER_COMPONENT(SubSceneHandler, Behaviour) {
    FIELDS(subSceneList);
}
