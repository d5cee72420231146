#include "game/framework/combat/GeneralEnemiesHealth.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

REGISTER_COMPONENT(GeneralEnemiesHealth, Behaviour) {
    type.Field("startingHealth", &GeneralEnemiesHealth::startingHealth)
        .Field("currentHealth", &GeneralEnemiesHealth::currentHealth)
        .Field("sinkSpeed", &GeneralEnemiesHealth::sinkSpeed)
        .Field("scoreValue", &GeneralEnemiesHealth::scoreValue)
        .Field("deathClip", &GeneralEnemiesHealth::deathClip)
        .Field("deadExplosionParticle", &GeneralEnemiesHealth::deadExplosionParticle)
        .Field("disableCapsuleColliders", &GeneralEnemiesHealth::disableCapsuleColliders)
        .Field("dissapearOnDead", &GeneralEnemiesHealth::dissapearOnDead)
        .Field("showOptionalWarnings", &GeneralEnemiesHealth::showOptionalWarnings)
        .Field("actualAnimator", &GeneralEnemiesHealth::actualAnimator)
        .Field("enemyAudioSource", &GeneralEnemiesHealth::enemyAudioSource)
        .Field("capsuleCollider", &GeneralEnemiesHealth::capsuleCollider)
        .Field("actualAgent", &GeneralEnemiesHealth::actualAgent)
        .Field("actualRigidBody", &GeneralEnemiesHealth::actualRigidBody)
        .Field("deadTime", &GeneralEnemiesHealth::deadTime)
        .Field("isDead", &GeneralEnemiesHealth::isDead)
        .Field("isSinking", &GeneralEnemiesHealth::isSinking)
        .Field("restorePosition", &GeneralEnemiesHealth::restorePosition);
}
