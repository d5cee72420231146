/*
 * Gives an enemy's child bodies one extra push at the moment it dies. Update compares GetDead with
 * the remembered state each frame and acts on the change from alive to dead, so a revived enemy
 * can be pushed again at its next death.
 */
#include "game/framework/foundation/GenericEnemyBaseExtraExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericEnemyBase.h"

REGISTER_ENUM(GenericEnemyBaseExtraExplosion::EnemyState, "undefined", "alive", "dead");
REGISTER_COMPONENT(GenericEnemyBaseExtraExplosion, Behaviour) {
    FIELDS(extraExplosionForce, actualGenericEnemyBase, enemyState);
}

void GenericEnemyBaseExtraExplosion::Awake() {
    actualGenericEnemyBase = GetComponent<::GenericEnemyBase>();
    if (actualGenericEnemyBase) return;
    Debug::LogWarning("WARNING: There is no GenericEnemyBase in GenericEnemyBaseExtraExplosion: " +
                      gameObject()->name());
    gameObject()->SetActive(false);
}

void GenericEnemyBaseExtraExplosion::Update() {
    if (!actualGenericEnemyBase) return;
    const bool dead = actualGenericEnemyBase->GetDead();
    switch (enemyState) {
        case EnemyState::undefined:
            // An enemy already dead at the first look is recorded as dead and gets no push.
            enemyState = dead ? EnemyState::dead : EnemyState::alive;
            break;
        case EnemyState::alive:
            if (!dead) break;
            if (actualGenericEnemyBase->GetExplosionExtraForceAllowed())
                foundation::BasicFunctions::AddExtraVelocityToAllChilds(transform(), extraExplosionForce);
            // Set even when the weapon forbids the push, so it isn't asked again for this death.
            enemyState = EnemyState::dead;
            break;
        case EnemyState::dead:
            if (!dead) enemyState = EnemyState::alive;
            break;
    }
}
