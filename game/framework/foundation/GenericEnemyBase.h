#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GenericWeaponBase;

// Base of every framework enemy; explosions walk enemyList.
class GenericEnemyBase : public ::Behaviour {
  public:
    // Every live enemy; emptied whole when any enemy is destroyed.
    static inline std::vector<Ref<::GenericEnemyBase>> enemyList;

    float detectionDistance = 50.0f;
    float damageWhenAttack = 10.0f;
    float respawnTime = 6.0f;
    // The last weapon that hit this enemy.
    Ref<::GenericWeaponBase> lastGenericWeaponBase;

    virtual void AwakeExtended() {}
    virtual bool GetDead() { return false; }
    virtual void GetShootedExtended(::GenericWeaponBase* /*actualWeapon*/, Vector3 /*o*/, Vector3 /*p*/,
                                    float /*strikeSpeed*/, float /*lifeDamage*/) {}
    virtual bool GetCanBeRespawned() { return true; }
    virtual void Resurrect(Vector3 /*position*/) {}
    virtual void SetKillerBehaviour() {}
    virtual void Kill(::GenericWeaponBase* /*actualWeapon*/, Vector3 /*o*/, Vector3 /*p*/,
                      float /*strikeSpeed*/, bool /*forceEnemyExplosion*/) {}
    virtual void SetGeneralTarget(bool /*hasGT*/, Vector3 /*target*/, float /*t*/) {}

    static const std::vector<Ref<::GenericEnemyBase>>& EnemyList() { return enemyList; }

    void Awake() override;
    void OnDestroy() override;

    // The damage entry point of every framework enemy; `zone` only tags the caller.
    void GetShooted(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed,
                    float lifeDamage, const std::string& zone);
    bool GetExplosionExtraForceAllowed();
};
