/*
 * Turns its own transform towards the player each frame, and leaves it alone while no player is
 * set.
 */
#include "game/cars/VCXChildFixedCam.h"

#include "engine//core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXChildFixedCam, Behaviour) {
    FIELDS(player);
}

void VCXChildFixedCam::Update() {
    if (player) transform()->LookAt(player.get(), Vector3::up);
}
