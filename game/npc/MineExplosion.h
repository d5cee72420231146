#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/RaycastHit.h"

class Collider;
class GameObject;
class SphereCollider;
class Transform;
class WeaponEffects;

// A mine and its sensing radius.
class MineExplosion : public Behaviour {
  public:
    Ref<WeaponEffects> WeaponEffectsComponent;
    float explosionDamage = 200.0f;
    float damageDelay = 0.2f;
    float blastForce = 15.0f;
    Ref<AudioClip> explosionFX;
    Ref<AudioClip> beepFx;
    float radius = 0.0f;
    bool isRadiusCollider = false;
    LayerMask blastMask;
    LayerMask initPosMask;
    Ref<Transform> myTransform;
    bool audioPlayed = false;
    bool triggered = false;
    bool detonated = false;
    // results of the last ray casts; run-time only
    RaycastHit hit;
    RaycastHit hitInit;

    void Start() override;
    // The sensing child: something solid that walks, drives or falls in sets the mine off.
    void OnTriggerEnter(Collider& other) override;

    // Any damage sets a mine off; a shot mine is removed once its blast has sounded.
    void ApplyDamage(float damage);
    // A triggered mine beeps and waits; a shot one waits after the flash.
    Routine Detonate();
    Routine DetectDestroyed();

  private:
    void AlignToGround();
    SphereCollider* SensingSphere() const;
    void Blast();
    void DamageInSight();
    bool InSight(const Collider& collider) const;
    void DamageTarget(GameObject& target) const;
    void Release();
};
