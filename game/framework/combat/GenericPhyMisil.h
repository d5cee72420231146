/*
 * Keeps the state of one pooled missile in public fields, which the shared explosive code works on
 * directly. ThrowMisil starts a flight; Update and the collision handler then carry it on or end
 * it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/framework/combat/ExplosionableObject.h"

class GenericWeapon;
class MainCharacter;

// A guided missile.
class GenericPhyMisil : public ::ExplosionableObject {
  public:
    static inline int MAX_MISIL_NUMBER = 4;

    float counterBetweenExplosions = 0.0f;
    float counterBeforeBeDestroyed = 0.0f;
    // While this is false, LateUpdate leaves the missile's rotation alone.
    bool isWorking = false;
    float damageWhenExploding = 100.0f;
    Ref<::MainCharacter> lastShooter;
    Ref<::GenericWeapon> linkedWeapon;

    static constexpr float kSpeed = 30.0f;

    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnterExtended(const Collision& col) override;

    void SetDamageWhenExploding(float d) { damageWhenExploding = d; }
    bool GetIsWorking() const { return isWorking; }
    // Fires this missile from the shooter's current weapon.
    void ThrowMisil(::MainCharacter* shooter, ::GenericWeapon* weapon);
};
