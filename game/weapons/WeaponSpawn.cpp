#include "game/weapons/WeaponSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeaponSpawn, Behaviour) {
    type.Field("gunTemplate", &WeaponSpawn::gunTemplate)
        .Field("spawnTime", &WeaponSpawn::spawnTime)
        .Field("gunInstance", &WeaponSpawn::gunInstance)
        .Field("timeLeft", &WeaponSpawn::timeLeft);
}
