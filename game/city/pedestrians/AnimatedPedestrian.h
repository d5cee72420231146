#pragma once

#include "engine/core/Ref.h"
#include "game/framework/combat/GenericEnemy.h"

class GenericIndividual;

// Lets the framework's weapons hit a pedestrian: a framework enemy that never moves or changes state by
// itself and hands every hit to the pedestrian on its object.
class AnimatedPedestrian : public ::GenericEnemy {
  public:
    static constexpr float kDamageWithoutWeapon = 100.0f;

    Ref<::GenericIndividual> actualPedestrianIndividual;

    void GetShootedExtendedEvenMore(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p,
                                    float strikeSpeed, float lifeDamage) override;
    void StartExtended() override;
    void UpdateSoundsExtended() override {}
    void UpdateCharacterStatesByCharacterStateExtended() override {}
    void KillExtended(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed,
                      bool forceEnemyExplosion) override;
    void ResurrectExtended() override {}

  private:
    void ForwardHit(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed);
};
