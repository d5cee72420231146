#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/GenericSplineFunction.h"

class Animation;
class Animator;
class AudioClip;
class Behaviour;
class CharacterController;
class GameObject;
class GenericPhyBullet;
class GenericPhyGrenade;
class GenericWeapon;
class Light;
class NavMeshAgent;
class Texture;
class Transform;
class ZORFirstPersonController;

// The framework's playable or AI character.
class MainCharacter : public ::GenericMainCharacter {
  public:
    enum class cAIMode { quiet, scared, attacking };
    enum class cMainSpineRotationType { X, Y, Z };
    enum class WeaponState {
        leaveWeapon,
        takeWeapon,
        rifle_guard,
        RifleShoot,
        machinegun_guard,
        machinegun_shoot,
        bazooka_guard,
        bazooka_shoot
    };

    // The character the player controls.
    static inline Ref<::MainCharacter> Singleton;
    // Every started character; emptied whole when any is destroyed.
    static inline std::vector<Ref<::MainCharacter>> MainCharacterList;

    float AIDistanceToDetectUs = 13.0f;
    float AIDistanceToRun = 9.0f;
    float AIDistanceToShootUs = 6.0f;
    float AIStoppingDistance = 5.0f;
    float AIBaseOffset = 1.0f;
    float AIWalkingSpeed = 2.0f;
    float AIRunningSpeed = 4.0f;
    float AIRotationSpeed = 2.0f;
    float AIDispersionHandicap = 1.0f;
    float AILifeToBecomeScared = 25.0f;
    Ref<::Transform> actualAITarget;
    Vector2 targetAngles = Vector2(150.0f, 190.0f);
    ::MainCharacter::cAIMode AIMode = ::MainCharacter::cAIMode::quiet;
    Ref<::NavMeshAgent> AIAgent;
    Ref<::GameObject> misilsContainer;
    Ref<::GameObject> FirstPersonCamera;
    Ref<::Transform> PlayerContainer;
    Ref<::Transform> PlayerAim;
    Ref<::GameObject> MainMesh;
    Ref<::GameObject> CharacterRigidBody;
    Vector3 PlayerContainerBasePosition;
    Vector3 PlayerAimOriginalLocalPosition;
    float timerBetweenReceivedAttacks = 0.0f;
    bool deadState = false;
    float life = 100.0f;
    float repositionatePlayerDisabledThisFrameCounter = 1.0f;
    float lastTimeShootCounter = 0.0f;
    float tremorMultiplier = 0.1f;
    Vector3 cameraBasePosition;
    ::GenericSplineFunction cameraTremorSpline;
    float cameraYOffset = 0.0f;
    float cameraRotation = 0.0f;
    int cameraRotationSign = 1;
    bool enableManualJoystickToMoveCamera = true;
    bool enableGyroscopeToMoveCamera = false;
    bool enableManualJoystickToMoveCharacter = true;
    bool automaticForwardMovement = false;
    bool automaticShootOnEnemies = false;
    bool autoReloadSceneOnDead = false;
    float timeBeforeAutoReloadSceneOnDead = 4.0f;
    bool cursorEnabledInEditorMode = false;
    float defaultFov = 40.0f;
    float aimSpeed = 200.0f;
    bool aimEnabled = false;
    float timeBetweenAims = 0.0f;
    float timeBeforeChangeAim = 0.0f;
    Quaternion mainMeshBaseRotation = Quaternion::identity;
    Vector3 mainMeshActualRotation;
    Vector3 mainMeshTargetRotation;
    // The camera's depth-of-field effect component.
    Ref<::Behaviour> depthOfFieldScatter;
    bool weapongLightShadowsEnabled = false;
    float weaponLightIntensityMultiplier = 1.0f;
    float baseWeapongLightIntensity = 1.0f;
    Ref<::Light> WeapongLight;
    float lightShowingCounter = 0.0f;
    float timeNotGroundedBeforeDie = 2.0f;
    float notGroundedCounter = 0.0f;
    std::vector<Ref<::AudioClip>> HitReceivedSoundList;
    Ref<::AudioClip> sound_weDead;
    bool AIM_ALLOWED = true;
    std::string actualAnimationName = "Rifle";
    std::string actionSufix = "Guard";
    bool haveToGoToGuardState = false;
    bool justEnabled = false;
    bool forceShootThisFrame = false;
    Ref<::Transform> MainSpine;
    ::MainCharacter::cMainSpineRotationType MainSpineRotationType =
        ::MainCharacter::cMainSpineRotationType::Z;
    float spineFixForForward = 0.0f;
    float spineFixForRunning = 0.0f;
    float spineFixForLateral = 0.0f;
    Vector3 MainSpineRotation;
    Ref<::Transform> ThirdPersonCharacter;
    Ref<::Transform> ThirdPersonCharacterModel;
    Ref<::Animator> thirdPersonAnimator;
    float transitionDuration = 0.1f;
    bool alwaysPlayAnimations = false;
    float normalizedTime = 1.0f;
    float animationSpeed = 1.0f;
    bool doingAnAttack = false;
    bool receivingShoot = false;
    int strikeAnimationIndex = 0;
    bool actorAlwaysVissibleRenderer = false;
    int cullingProtectionCounter = 4;
    std::string downPartAnimationName;
    std::string upPartAnimationName;
    std::string ANIMATION_ATTACK_1 = "Attack_1";
    std::string ANIMATION_ATTACK_2 = "Attack_2";
    std::string ANIMATION_ATTACK_3 = "Attack_3";
    std::string ANIMATION_RECEIVING_HIT = "ReceiveHit";
    std::string ANIMATION_IDLE_NORMAL = "IdleNormal";
    std::string ANIMATION_WALKING_FORWARD_NORMAL = "WalkForwardNormal";
    std::string ANIMATION_WALKING_BACKWARD_NORMAL = "WalkBackwardNormal";
    std::string ANIMATION_WALKING_LEFT_NORMAL = "WalkStrafeLeft";
    std::string ANIMATION_WALKING_RIGHT_NORMAL = "WalkStrafeRight";
    std::string ANIMATION_RUNNING_FORWARD_NORMAL = "RunForwardNormal";
    std::string ANIMATION_PISTOL_ARMED = "PistolArmed";
    std::string ANIMATION_RIFLE_ARMED = "RifleArmed";
    std::string ANIMATION_BAZOOKA_ARMED = "BazookaArmed";
    std::string ANIMATION_FALLING = "Falling";
    Ref<::GameObject> genericMisil;
    Ref<::GameObject> genericBullet;
    Ref<::GameObject> genericGrenade;
    std::vector<Ref<::GenericWeapon>> weaponTemplateList;
    std::vector<Ref<::GenericWeapon>> weaponList;
    Ref<::GameObject> WeaponBase_Rifle;
    Ref<::GameObject> WeaponBase_BasicGun;
    Ref<::GameObject> WeaponBase_ShotGun;
    Ref<::GameObject> WeaponBase_MachineGun;
    Ref<::GameObject> WeaponBase_Bazooka;
    Ref<::GameObject> Bullet;
    Ref<::GameObject> FlashOne;
    Ref<::GameObject> MeshToTexturize;
    int selectedWeapon = 0;
    ::MainCharacter::WeaponState weaponState = ::MainCharacter::WeaponState::takeWeapon;
    float counterShootingBazooka = 0.0f;
    float timerBetweenWeaponChange = 0.0f;
    float weaponOffsetPositionY = -4.0f;
    float weaponBasePositionY = 0.0f;
    Vector3 WeaponPosition;
    float counterBetweenShoots = 0.0f;
    float counterBeforeShotingMisil = 0.0f;
    bool misilHasToBeShooted = true;
    std::vector<Ref<::GameObject>> misilList;
    ::GenericSplineFunction splineForRecoilPosition;
    ::GenericSplineFunction splineForRecoilRotation;
    std::vector<Ref<::GenericPhyBullet>> phyBulletList;
    int actualPhyBulletIndex = 0;
    std::vector<Ref<::GenericPhyGrenade>> phyGrenadeList;
    int actualPhyGrenadeIndex = 0;
    bool bulletTimeEnabled = false;
    float bulletTimePower = 100.0f;
    float timeBeforeReloadingBulletTime = 9.0f;
    Ref<::Light> spotlight;
    Ref<::Texture> mainTexture;
    Ref<::Texture> secondaryTexture;
    Vector3 basePosition;
    Quaternion baseRotation = Quaternion::identity;
    Ref<::Animation> meshAnimation;
    Ref<::ZORFirstPersonController> actualZORFirstPersonController;
    Ref<::CharacterController> actualCharacterController;
    bool needsToBeLoaded = true;
};
