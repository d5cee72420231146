/*
 * Declares the health component that GeneralEnemy damages and restores, and that
 * GeneralEnemiesMovement reads to know when to stop. Its settings sit beside the state kept at run
 * time, and Awake fills in the component references.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Animator;
class AudioClip;
class AudioSource;
class CapsuleCollider;
class GameObject;
class NavMeshAgent;
class Rigidbody;

// Whole hit points of a general enemy, its death and its restoration where it started.
class GeneralEnemiesHealth : public ::Behaviour {
  public:
    int startingHealth = 100;
    // Overwritten with startingHealth in Awake; the last hit may take it below zero, as 50 minus
    // 100 leaves -50.
    int currentHealth = 100;
    float sinkSpeed = 2.5f;
    int scoreValue = 10;
    Ref<::AudioClip> deathClip;
    Ref<::GameObject> deadExplosionParticle;
    bool disableCapsuleColliders = true;
    bool dissapearOnDead = true;
    bool showOptionalWarnings = false;
    Ref<::Animator> actualAnimator;
    Ref<::AudioSource> enemyAudioSource;
    Ref<::CapsuleCollider> capsuleCollider;
    Ref<::NavMeshAgent> actualAgent;
    Ref<::Rigidbody> actualRigidBody;
    float deadTime = 0.0f;
    bool isDead = false;
    bool isSinking = false;
    // Taken from the position at Awake, so the object must be placed before it is activated.
    Vector3 restorePosition;

    static constexpr float kDeathEffectLife = 4.0f;

    void Awake() override;
    void Update() override;

    void TakeDamage(int amount, Vector3 hitPoint, const std::string& zone);
    void Restore();
    void Alive();
    void Death();
    void StartSinking() {}
    bool IsDead() const { return isDead; }
    float DeadTime() const { return deadTime; }

  private:
    bool FindParts();
    void SetAliveBody(bool alive);
};
