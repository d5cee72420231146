#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/RaycastHit.h"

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

    // minimal until the explosives land: a shot mine blows up once and disappears.
    void ApplyDamage(float damage);
};
