#include "game/framework/foundation/GenericEnemyBase.h"

#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "game/framework/foundation/GenericWeaponBase.h"

REGISTER_COMPONENT(GenericEnemyBase, Behaviour) {
    FIELDS(detectionDistance, damageWhenAttack, respawnTime, lastGenericWeaponBase);
}

void GenericEnemyBase::Awake() {
    enemyList.emplace_back(this);
    AwakeExtended();
}

// Enemies are parked, not destroyed, in play: a destroyed one means the scene is going, and the whole
// list goes with it.
void GenericEnemyBase::OnDestroy() {
    enemyList.clear();
}

void GenericEnemyBase::GetShooted(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed,
                                  float lifeDamage, const std::string& /*zone*/) {
    if (actualWeapon && !actualWeapon->isDestroying()) lastGenericWeaponBase = actualWeapon;
    GetShootedExtended(actualWeapon, o, p, strikeSpeed, lifeDamage);
}

bool GenericEnemyBase::GetExplosionExtraForceAllowed() {
    if (!lastGenericWeaponBase) {
        Debug::Log("There is no lastGenericWeaponBase");
        return false;
    }
    return lastGenericWeaponBase->ExplosionExtraForceAllowed;
}
