/*
 * Turns the object towards the camera every frame while canCompute is set; the main camera is
 * looked up once, in Start, and kept.
 */
#include "game/player/FlareLookAt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(FlareLookAt, Behaviour) {
    FIELDS(canCompute, cam);
}

void FlareLookAt::Start() {
    if (Camera* main = Camera::main()) cam = main->transform();
}

void FlareLookAt::Update() {
    if (canCompute && cam) transform()->LookAt(cam->position());
}
