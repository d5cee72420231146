#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericEnemyBase.h"

class Animation;
class Animator;
class CharacterController;
class GenericIndicator;
class NavMeshAgent;

// A framework enemy with overridable hooks.
class GenericEnemy : public ::GenericEnemyBase {
  public:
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
    float resistance = 1.0f;
    Ref<::CharacterController> characterController;
    Vector3 basePosition;
    Vector3 baseLocalPosition;
    bool enemyStatesAllowed = true;
    Ref<::GenericIndicator> genericIndicator;

    virtual void GetShootedExtendedEvenMore(::GenericWeaponBase* /*actualWeapon*/, Vector3 /*o*/,
                                            Vector3 /*p*/, float /*strikeSpeed*/, float /*lifeDamage*/) {}
    virtual void StartExtended() {}
    virtual void UpdateSoundsExtended() {}
    virtual void UpdateCharacterStatesByCharacterStateExtended() {}
    virtual void KillExtended(::GenericWeaponBase* /*actualWeapon*/, Vector3 /*o*/, Vector3 /*p*/,
                              float /*strikeSpeed*/, bool /*forceEnemyExplosion*/) {}
    virtual void ResurrectExtended() {}
};
