/*
 * Counts an enemy's whole hit points down to death and puts it back where it started. Awake
 * gathers the sibling components and notes the start position; TakeDamage leads to Death at zero
 * or below, and Restore undoes it through Alive. By default the body has two forms: a kinematic
 * trigger while alive, and a solid body driven by physics once dead. The time since death is kept
 * for whoever decides when a respawn is due.
 */
#include "game/framework/combat/GeneralEnemiesHealth.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Debug.h"
#include "game/framework/foundation/BasicDefines.h"

REGISTER_COMPONENT(GeneralEnemiesHealth, Behaviour) {
    FIELDS(startingHealth, currentHealth, sinkSpeed, scoreValue, deathClip, deadExplosionParticle,
           disableCapsuleColliders, dissapearOnDead, showOptionalWarnings, actualAnimator, enemyAudioSource,
           capsuleCollider, actualAgent, actualRigidBody, deadTime, isDead, isSinking, restorePosition);
}

void GeneralEnemiesHealth::Awake() {
    // Without a required part the object is already switched off, so no health or start position
    // is recorded.
    if (!FindParts()) return;
    currentHealth = startingHealth;
    restorePosition = transform()->position();
    SetAliveBody(true);
}

bool GeneralEnemiesHealth::FindParts() {
    actualAnimator = GetComponent<Animator>();
    enemyAudioSource = GetComponent<AudioSource>();
    capsuleCollider = GetComponent<CapsuleCollider>();
    actualAgent = GetComponent<NavMeshAgent>();
    actualRigidBody = GetComponent<Rigidbody>();
    if (showOptionalWarnings) {
        if (!actualAnimator)
            Debug::LogWarning("WARNING: there is no actualAnimator component for this enemy");
        if (!enemyAudioSource)
            Debug::LogWarning("WARNING: there is no enemyAudioSource component for this enemy");
        if (!deadExplosionParticle)
            Debug::LogWarning("WARNING: there is no deadExplosionParticle for this enemy");
    }
    bool complete = true;
    // The checks run one after another without stopping, so a single pass names each absent part.
    const auto require = [&](bool present, const char* message) {
        if (present) return;
        Debug::LogWarning(message);
        complete = false;
    };
    require(static_cast<bool>(capsuleCollider),
            "WARNING: you need a capsuleCollider component for this enemy");
    require(static_cast<bool>(actualAgent), "WARNING: you need a actualAgent component for this enemy");
    require(static_cast<bool>(actualRigidBody),
            "WARNING: you need a actualRigidBody component for this enemy");
    if (!complete) gameObject()->SetActive(false);
    return complete;
}

void GeneralEnemiesHealth::Update() {
    // Counts on during life too; Death sets it back to zero, so it means time since death only
    // while isDead is true.
    deadTime += Time::deltaTime();
}

void GeneralEnemiesHealth::TakeDamage(int amount, Vector3 /*hitPoint*/, const std::string& /*zone*/) {
    // A second hit on a dead enemy would otherwise run Death again and restart the respawn wait.
    if (isDead) return;
    if (enemyAudioSource) enemyAudioSource->Play();
    currentHealth -= amount;
    if (currentHealth <= 0) Death();
}

void GeneralEnemiesHealth::Death() {
    deadTime = 0.0f;
    isDead = true;
    if (disableCapsuleColliders && capsuleCollider) capsuleCollider->isTrigger = false;
    if (actualAnimator) actualAnimator->SetTrigger("Dead");
    if (enemyAudioSource) {
        enemyAudioSource->clip = deathClip;
        enemyAudioSource->Play();
    }
    if (deadExplosionParticle) {
        // The effect is placed before the body is sent far away, so it plays where the enemy fell.
        GameObject* effect =
            Object::Instantiate(deadExplosionParticle.get(), transform()->position(), Quaternion::identity);
        effect->SetActive(true);
        Object::Destroy(effect, kDeathEffectLife);
    }
    if (dissapearOnDead) transform()->SetPosition(foundation::BasicDefines::TOO_FAR_POSITION);
    if (actualRigidBody) actualRigidBody->isKinematic = false;
}

void GeneralEnemiesHealth::Restore() {
    transform()->SetPosition(restorePosition);
    // Health has to be positive before the next movement update, which switches the agent off at
    // zero or below.
    currentHealth = startingHealth;
    Alive();
}

void GeneralEnemiesHealth::Alive() {
    isDead = false;
    if (actualAgent) actualAgent->SetEnabled(true);
    SetAliveBody(true);
}

void GeneralEnemiesHealth::SetAliveBody(bool alive) {
    // With disableCapsuleColliders off, the collider keeps whatever trigger setting it was given.
    if (disableCapsuleColliders && capsuleCollider) capsuleCollider->isTrigger = alive;
    if (actualRigidBody) actualRigidBody->isKinematic = alive;
}
