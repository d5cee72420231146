/*
 * Declares a character's attack with its tuning values, the references found on enabling and the
 * state of the latest shot. Fire is the guarded entry point; the routines it starts run on after
 * it returns.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"

class AI;
class CharacterDamage;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class Transform;
class WeaponEffects;

// A character's shots at its target.
class NPCAttack : public Behaviour {
  public:
    Ref<AI> AIComponent;
    Ref<CharacterDamage> CharacterDamageComponent;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps2;
    Ref<FPSRigidBodyWalker> FPSWalker;
    Ref<WeaponEffects> WeaponEffectsComponent;
    Ref<Transform> myTransform;
    Ref<AudioSource> aSource;
    // Lower bound of a hit; damageAmt receives the roll, up to twice this value.
    float damage = 10.0f;
    float damageAmt = 0.0f;
    // Largest offset per axis, in world units, added to aim points more than 2.5 m away.
    float inaccuracy = 0.5f;
    int burstShots = 0;
    bool isMeleeAttack = false;
    bool reloading = false;
    Ref<Renderer> muzzleFlash;
    Ref<Transform> muzzleFlashTransform;
    Ref<AudioClip> firesnd;
    // Played in place of firesnd when a fighter has shootlong set.
    Ref<AudioClip> firesnd2;
    // Lowest random pitch at normal speed; 1 is the highest.
    float fireFxRandPitch = 0.86f;
    float fireRate = 0.097f;
    float shootStartTime = 0.0f;
    Vector3 targetPos;
    Vector3 rayOrigin;
    Vector3 targetDir;
    // results of the last ray casts; run-time only
    std::vector<RaycastHit> hits;
    bool hitObject = false;
    int shotsFired = 0;
    bool mFlashState = false;
    float range = 100.0f;
    float force = 20.0f;
    bool randomShots = false;
    bool randBurstState = false;
    int randShotsAmt = 0;
    bool doneShooting = true;
    bool shooting = false;
    Ref<GameObject> projectile;

    void OnEnable() override;
    // One attack: a single shot, or a burst of three 0.1 s apart.
    void Fire();
    void FireOneShot();
    Routine shoot3();
    Routine delayflash();
    Routine delayflash2();
    // The tyrant cannot be hurt, and stands, for 2 s after each of its shots.
    Routine delayattacktyrant();

  private:
    // AimPoint, DamageByLayer and PlayShotSound rely on FireOneShot having checked AIComponent and
    // filled myTransform.
    bool Dead() const;
    bool ShowsFlash() const;
    Vector3 AimPoint() const;
    const RaycastHit* FirstHitOutsideSelf() const;
    void RestartImpact(GameObject* effect, const Vector3& point);
    void DamageByLayer(const RaycastHit& hit);
    void PlayShotSound();
    void ShowFlash(bool visible);
};
