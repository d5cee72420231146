#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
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
    float initialHitPoints = 0.0f;
    Ref<GameObject> gunItem;
    Ref<Transform> gunObj;
    Ref<GameObject> gunInst;
    float gunStayTime = -1.0f;
    Ref<Animation> AnimationComponent;
    Ref<Animator> AnimatorComponent;
    std::vector<Ref<Rigidbody>> bodies;
    bool ragdollActive = false;
    bool ragdollState = false;
    bool down = false;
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
    Vector3 attackerPos2;
    Vector3 attackDir2;
    bool explosionCheck = false;
    LayerMask raymask = LayerMask(1 << 13);
    Ref<Transform> myTransform;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
    bool tyrantwait = false;
    bool delaygshot = false;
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

    static constexpr int kBlockColliderChild = 3;
    static constexpr int kFallColliderChild = 4;
    static constexpr int kVehiclePartChild = 5;
    static constexpr int kVehicleIconChild = 6;
    static constexpr int kDeadLayer = 18;
    static constexpr int kCharacterLayer = 13;

    // Set-up at every enable, also when a pooled character is handed out again.
    void OnEnable() override;
    // The ragdoll switch, once when the character's objects start.
    void Start() override;

    // One hit. Without an attacker the faction test and the turn toward the attacker are skipped.
    void ApplyDamage(float damage, const Vector3& attackDir, const Vector3& attackerPos, Transform* attacker,
                     bool isPlayer, bool isExplosion, Rigidbody* hitBody = nullptr, float bodyForce = 0.0f);
    // Death of a character without a ragdoll.
    void Die();
    // Death of a character with a ragdoll: its bodies stay frozen in the pose they had.
    void RagDollDie(Rigidbody* hitBody, float bodyForce);
    // Removals of police and order characters by their tick: a shortened death without rewards.
    void swatdead();
    void orderdead();
    // Gore death after a gore hit on a body part.
    void delaysound2normal();
    // dst takes src's world pose, then each child of dst that src has by name, recursively.
    static void CopyTransformsRecurse(Transform* src, Transform* dst);

    Routine delayinit();
    Routine delaygshotie();
    Routine defense2();
    Routine up();
    Routine defense();
    Routine delaysound();
    Routine delaysound2();
    Routine delayrobotdead();

  private:
    bool IgnoresAttacker(Transform* attacker) const;
    void TurnOnAttacker(Transform* attacker, bool isPlayer, float hitPointsBefore);
    void Flinch(float damage);
    void DamageByKind(float damage, bool isExplosion);
    void PlayOnce(const char* clip) const;
    void StopAgent() const;
    void SetChildColliderLayer(int child, int layer) const;
    void PrepareVehicleParts();
    void PrepareVocalFx();
    WeaponEffects* effects();

    void DeathStep(bool isPlayer, bool isExplosion);
    void ExplodeVehicle();
    void LowerCountersByKind(bool isPlayer, bool isExplosion);
    void CountGranny();
    void PayKillBonus(bool isPlayer, bool isExplosion);
    void PayLevelScores(bool isPlayer, bool isExplosion);
    void StartDeathRoutine(bool isExplosion);
    void ReleaseWreckParts();
    void LeaveRegistryAndSpawner();
    void SwitchRemoval(bool on) const;
    void ClearLifeBar() const;
    void RemoveOfficer();
    void PushDeadBody();
    void PlayDeathVoice() const;
};
