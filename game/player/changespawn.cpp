/*
 * Looks up the player's FPSPlayer once in Start, then sets its spawn2 flag when a collider tagged
 * Player enters the volume and clears it on leaving. If no player is found, both handlers do
 * nothing.
 */
#include "game/player/changespawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(changespawn, Behaviour) {
    FIELDS(playerObj, fps);
}

void changespawn::Start() {
    // An assigned player takes precedence over the one held by the main camera.
    if (!playerObj) {
        GameObject* camera = GameObject::Find("Main Camera");
        CameraControl* control = camera ? camera->GetComponent<CameraControl>() : nullptr;
        if (control) playerObj = control->playerObj;
    }
    if (playerObj) fps = playerObj->GetComponent<FPSPlayer>();
}

void changespawn::OnTriggerEnter(Collider& other) {
    if (fps && other.gameObject()->CompareTag("Player")) fps->spawn2 = true;
}

void changespawn::OnTriggerExit(Collider& other) {
    if (fps && other.gameObject()->CompareTag("Player")) fps->spawn2 = false;
}
