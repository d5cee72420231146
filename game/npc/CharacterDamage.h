/*
 * Declares the component that keeps a character's hit points and the state of its falls, ragdoll
 * and death. Hits come in through ApplyDamage(), while swatdead() and orderdead() remove the
 * character without one. The state is public, so other code can read and change it between calls.
 */
#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class AI;
class FPSPlayer;
class GameObject;
class RemoveBody;
class Transform;
class WeaponEffects;

// A character's hit points, hit reactions, death and rewards.
class CharacterDamage : public Behaviour {
  public:
    Ref<AI> AIComponent;
    Ref<WeaponEffects> WeaponEffectsComponent;
    Ref<RemoveBody> RemoveBodyComponent;
    float hitPoints = 0.0f;
    // Full value for the threshold and the kill bonus, refreshed by delayinit().
    float initialHitPoints = 0.0f;
    Ref<GameObject> gunItem;
    Ref<Transform> gunObj;
    Ref<GameObject> gunInst;
    float gunStayTime = -1.0f;
    Ref<Animation> AnimationComponent;
    Ref<Animator> AnimatorComponent;
    std::vector<Ref<Rigidbody>> bodies;
    bool ragdollActive = false;
    // True while the bodies are frozen; Start() compares it with ragdollActive to see whether a
    // switch is due.
    bool ragdollState = false;
    bool down = false;
    // While true, ApplyDamage() drops each hit; down alone only stops new reactions.
    bool fall = false;
    bool crawling = false;
    bool craw1 = false;
    bool die = false;
    bool deadnpc = false;
    Ref<GameObject> deadReplacement;
    Ref<Transform> dead;
    Ref<AudioClip> dieSound;
    Ref<AudioClip> teleport;
    bool removeBody = false;
    bool robot = false;
    Ref<GameObject> deathExplosive;
    Ref<Transform> vehicle;
    // Origin and direction of the last accepted hit, kept for PushDeadBody().
    Vector3 attackerPos2;
    Vector3 attackDir2;
    bool explosionCheck = false;
    LayerMask raymask = LayerMask(1 << 13);
    Ref<Transform> myTransform;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
    bool tyrantwait = false;
    bool delaygshot = false;
    // Flinches whose cooldown is still running; delaygshot is lifted when it returns to zero.
    int gshotint = 0;
    Ref<AudioSource> vocalFx;
    float attackForce = 2.75f;
    Ref<GameObject> Score;
    Ref<GameObject> Blood;
    Ref<GameObject> Headshot;
    bool Headshotcheck = false;
    bool jumping1 = false;
    bool notParent = false;
    bool init = false;
    float sloMoKillChance = 0.2f;
    float sloMoDeathChance = 0.0f;
    bool sloMoBackstab = true;
    float sloMoDeathTime = 0.9f;
    float sloMoBackstabTime = 0.9f;

    // minimal until the damage code lands
    void ApplyDamage(float damage, const Vector3& attackDir, const Vector3& attackerPos, Transform* attacker,
                     bool isPlayer, bool isExplosion, Rigidbody* hitBody = nullptr, float bodyForce = 0.0f);
    void swatdead();
    void orderdead();
    // end of the minimal block
};
