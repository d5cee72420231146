#pragma once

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

// Health of a general enemy.
class GeneralEnemiesHealth : public ::Behaviour {
  public:
    int startingHealth = 100;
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
    Vector3 restorePosition;
};
