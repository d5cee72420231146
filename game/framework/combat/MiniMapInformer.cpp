/*
 * Hands the main camera's transform to the minimap handler every frame, so a change of main camera
 * is followed.
 */
#include "game/framework/combat/MiniMapInformer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/framework/combat/MiniMapHandler.h"

REGISTER_COMPONENT(MiniMapInformer, Behaviour) {}

void MiniMapInformer::Update() {
    ::MiniMapHandler* handler = ::MiniMapHandler::singleton.get();
    ::Camera* camera = Camera::main();
    // Without a main camera the handler keeps its last transform.
    if (handler && camera) handler->playerTransform = camera->transform();
}
