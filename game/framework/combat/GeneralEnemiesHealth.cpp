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
    FIELDS(startingHealth, currentHealth, sinkSpeed, scoreValue, deathClip, deadExplosionParticle,
           disableCapsuleColliders, dissapearOnDead, showOptionalWarnings, actualAnimator, enemyAudioSource,
           capsuleCollider, actualAgent, actualRigidBody, deadTime, isDead, isSinking, restorePosition);
}
