/*
 * Keeps at most one copy of the template in the world: a standing copy holds the timer full, and
 * its destruction lets the timer run down to the next placement.
 */
#include "game/weapons/WeaponSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(WeaponSpawn, Behaviour) {
    FIELDS(gunTemplate, spawnTime, gunInstance, timeLeft);
}

void WeaponSpawn::Start() {
    // Zero makes the first Update place a copy without a wait.
    timeLeft = 0.0f;
    if (!gunTemplate)
        Debug::LogWarning("WeaponSpawn on \"" + gameObject()->name() +
                          "\": no gun template; nothing is placed");
}

void WeaponSpawn::Update() {
    // A spawnTime lowered during a wait also cuts the remaining time down to it.
    if (timeLeft > spawnTime || gunInstance) {
        timeLeft = spawnTime;
    } else if (timeLeft <= 0.0f) {
        timeLeft = 0.0f;
        if (gunTemplate)
            gunInstance =
                Object::Instantiate(gunTemplate.get(), transform()->position(), transform()->rotation());
        timeLeft = spawnTime;
    }
    if (!gunInstance) timeLeft -= Time::deltaTime();
}
