/*
 * Declares an enemy whose behaviour hangs on a few shared fields: characterState for what it is
 * doing, life and deadState for whether it is alive, and deadTime for how long it has been dead.
 * Hits lower life, Kill and Resurrect switch between the two conditions, and a respawner asks
 * GetCanBeRespawned when to bring the body back. The distance and time constants are shared by all
 * enemies, while speed, resistance and the static or manual flags are set for each one.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericEnemyBase.h"

class Animation;
class Collider;
class GameObject;
class Material;
struct Collision;
class Animator;
class CharacterController;
class GenericIndicator;
class NavMeshAgent;

// A framework enemy: a navigation-mesh walker that chases the controlled character (or a decoy near it),
// picks its state from a table of distances, takes damage by its resistance, dies with a kill message and
// the kill counters, and is brought back by a respawner. Subclasses fill in the six hooks.
class GenericEnemy : public ::GenericEnemyBase {
  public:
    // The numeric order is tied to kAnimationNames, which is indexed by the state's value: walking
    // is 0 and gives "Walk", stopped is 5 and gives "Idle". Inserting or moving a state means
    // changing that list in the same way.
    enum class CharacterState { walking, attack_1, shooted_1, shooted_2, running, stopped };

    Vector2 agentSpeedMultiplierRange = Vector2(1.0f, 1.0f);
    std::string hudName = "GENERIC ENEMY";
    float life = 100.0f;
    float agentSpeedMultiplier = 1.0f;
    Ref<::NavMeshAgent> meshAgent;
    Vector3 actualTarget = Vector3(-14.0f, 3.0f, -5.0f);
    bool hasGeneralTarget = false;
    Vector3 generalTarget;
    float deadTime = 0.0f;
    bool deadState = false;
    int animationSpeed = 1;
    Ref<::Animation> actualLegacyAnimation;
    Ref<::Animator> actualStateAnimator;
    std::vector<std::string> animationNameList;
    bool changeColorToShowStates = false;
    Color baseColor = Color::white;
    float timerChangingColor = 0.0f;
    float timerBeforeTakePlayerAsTarget = 0.0f;
    float timeBetweenRandomTargets = 0.0f;
    ::GenericEnemy::CharacterState characterState = ::GenericEnemy::CharacterState::stopped;
    bool manualEnemy = false;
    bool staticEnemy = false;
    // Divides incoming damage, so 30 damage at resistance 2 takes 15 life, and a value below 1
    // makes the enemy weaker.
    float resistance = 1.0f;
    Ref<::CharacterController> characterController;
    Vector3 basePosition;
    Vector3 baseLocalPosition;
    bool enemyStatesAllowed = true;
    Ref<::GenericIndicator> genericIndicator;

    static inline const std::vector<std::string> kAnimationNames = {"Walk",      "Attack_1", "Shooted_1",
                                                                    "Shooted_2", "Run",      "Idle"};
    static constexpr float kStoppingDistance = 2.0f;
    static constexpr float kWalkingDistance = 10.0f;
    static constexpr float kMaxDeadTime = 9999.0f;
    // A fixed value, not the life the enemy began with: one that started at 250 comes back with
    // 100.
    static constexpr float kResurrectedLife = 100.0f;
    static constexpr float kKillMessageTime = 1.0f;
    static constexpr float kHitColorTime = 0.1f;
    static constexpr float kAnimatorFade = 0.25f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(::Collider& other) override;
    void OnCollisionEnter(const ::Collision& collision) override;

    // Looks at life alone, whereas GetCanBeRespawned looks at deadState, so code that changes one
    // of them by hand can make the two disagree.
    bool GetDead() override { return life <= 0.0f; }
    // The comparison is strict: with a respawn time of 2 seconds, a deadTime of exactly 2 is not
    // yet enough.
    bool GetCanBeRespawned() override { return deadState && respawnTime < deadTime; }
    float GetDeadTime() const { return deadTime; }
    void GetShootedExtended(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed,
                            float lifeDamage) override;
    void Kill(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed,
              bool forceEnemyExplosion) override;
    void Resurrect(Vector3 position) override;
    void SetGeneralTarget(bool hasGT, Vector3 target, float t) override;

    void NewTarget(Vector3 t, const std::string& zone);
    void ForceState(::GenericEnemy::CharacterState state, bool updateAnim);
    void ChangeAgentSpeedMultiplier();
    // Sets the timer instead of adding to it, so rapid hits restart the 0.1 seconds and do not
    // pile up.
    void EmphasiseColor() { timerChangingColor = kHitColorTime; }
    std::string GetActualSelectedAnimationName() const;
    bool GetActualAnimationIsPlaying() const;

    // The hooks have empty bodies and are not pure virtual, so a subclass overrides just those it
    // needs.
    virtual void GetShootedExtendedEvenMore(::GenericWeaponBase* /*actualWeapon*/, Vector3 /*o*/,
                                            Vector3 /*p*/, float /*strikeSpeed*/, float /*lifeDamage*/) {}
    virtual void StartExtended() {}
    virtual void UpdateSoundsExtended() {}
    virtual void UpdateCharacterStatesByCharacterStateExtended() {}
    virtual void KillExtended(::GenericWeaponBase* /*actualWeapon*/, Vector3 /*o*/, Vector3 /*p*/,
                              float /*strikeSpeed*/, bool /*forceEnemyExplosion*/) {}
    virtual void ResurrectExtended() {}

  private:
    void UpdateBasics();
    void UpdateStates();
    void ChooseTarget();
    void Wander();
    void UpdateNextState();
    void DriveAgent(float speed, bool mayMove);
    void PlayStateAnimation();
    void UpdateTimers();
    void ShootedByBullet(::GameObject& bullet);
    Material* OwnMaterial() const;
};
