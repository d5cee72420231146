#include "game/weapons/WeaponSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeaponSpawn, Behaviour) {
    FIELDS(gunTemplate, spawnTime, gunInstance, timeLeft);
}
