/*
 * Start keeps a target that is already set and otherwise takes the main camera's player;
 * LateUpdate then copies the target's position and never its rotation, and leaves the object alone
 * without a target.
 */
#include "game/city/CitySpawnRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "game/player/CameraControl.h"

REGISTER_COMPONENT(CitySpawnRing, Behaviour) {
    FIELDS(target);
}

void CitySpawnRing::Start() {
    if (target) return;
    if (GameObject* player = CameraControl::MainCameraPlayer()) target = player->transform();
    if (!target)
        Debug::LogWarning(
            "CitySpawnRing: no player found through \"Main Camera\"; the spawn points stay put");
}

void CitySpawnRing::LateUpdate() {
    if (target) transform()->SetPosition(target->position());
}
