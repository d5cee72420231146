#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/framework/foundation/GenericEnemyBase.h"

class Animator;
class Collider;
class GeneralEnemiesHealth;
class MainCharacter;

// A simple framework enemy: health and movement live in their own components; it hits the controlled
// character standing in its trigger every `timeBetweenAttacks` seconds.
class GeneralEnemy : public ::GenericEnemyBase {
  public:
    float timeBetweenAttacks = 0.5f;
    bool showOptionalWarnings = false;
    Ref<::GeneralEnemiesHealth> enemyHealth;
    Ref<::Animator> actualAnimator;
    bool playerInRange = false;
    float timer = 0.0f;

    static constexpr int kKillDamage = 100;

    void AwakeExtended() override;
    bool GetDead() override;
    void GetShootedExtended(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed,
                            float lifeDamage) override;
    bool GetCanBeRespawned() override;
    // The enemy comes back where it started, wherever the caller wanted it.
    void Resurrect(Vector3 position) override;
    void Kill(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed,
              bool forceEnemyExplosion) override;

    void OnTriggerEnter(::Collider& other) override;
    void OnTriggerExit(::Collider& other) override;
    void Update() override;

    void Attack(const std::string& zone);

  private:
    static bool IsCharacter(::MainCharacter& character, ::Collider& other);
};
