/*
 * Declares one class that covers both a player-driven and an AI-driven character, holding its
 * life, camera, weapon, projectile and body animation state. Engine hooks are overridden publicly,
 * while private steps split the work into setup, weapon, AI and body passes. Most of those steps
 * take no arguments, so they pass results to one another through member fields, and reordering
 * them can change what a later step reads. Nearly all the fields are public, so other code can
 * alter them without calling a method. Singleton and MainCharacterList are shared by all
 * instances; the other mutable state belongs to one character.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/GenericSplineFunction.h"

// Forward declarations are enough for types used below only behind a pointer, a reference or a
// Ref. GenericWeapon also needs its full header, because ReloadWeaponsOfKind names its nested
// WeaponType, and GenericSplineFunction needs one because splines are held by value.
class Animation;
class Animator;
class Camera;
class Collider;
class GenericPhyMisil;
struct RaycastHit;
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
    // Two states move a weapon down or up; the rest are guard and shoot pairs for rifle, machine
    // gun and bazooka. The class also has queries for basic gun, shotgun and grenade launcher,
    // which have no pair of their own, so GuardStateForWeapon has to answer for them with one of
    // the values listed here.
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

    // The four distances are nested by default: a target walking in crosses 13, then 9, 6 and 5.
    // Keep that order when tuning. Stopping at 5 leaves the character inside the shooting distance
    // of 6; a stopping distance above 6 would leave it standing out of range.
    float AIDistanceToDetectUs = 13.0f;
    float AIDistanceToRun = 9.0f;
    float AIDistanceToShootUs = 6.0f;
    float AIStoppingDistance = 5.0f;
    float AIBaseOffset = 1.0f;
    float AIWalkingSpeed = 2.0f;
    float AIRunningSpeed = 4.0f;
    float AIRotationSpeed = 2.0f;
    float AIDispersionHandicap = 1.0f;
    // On the same scale as life, so 25 is a quarter of the starting 100.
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
    // Stored apart from life, so writing one does not update the other.
    bool deadState = false;
    // Starts at the same value as kMaxLife, but as a separate literal; change both together.
    float life = 100.0f;
    // Starts at the value RepositionatePlayerDisabledThisFrame writes, so a new character begins
    // as if that call had just been made.
    float repositionatePlayerDisabledThisFrameCounter = 1.0f;
    // Holds time remaining, not a timestamp: GetHaveRecenltyShooteed treats any value above zero
    // as a recent shot.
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
    // Compared with timeNotGroundedBeforeDie by GetFalling, so it must be in the same unit.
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
    // Doubles as the camera mode switch: ThirdPersonCameraEnabled only tests whether this
    // reference is set, and there is no separate flag to keep in step.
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
    // The animation names are ordinary per-instance strings, not constants, so one character can
    // be given different names without affecting the others.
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
    // Starts at 0 while weaponList is still empty, so a selection exists before there is any
    // weapon behind it.
    int selectedWeapon = 0;
    ::MainCharacter::WeaponState weaponState = ::MainCharacter::WeaponState::takeWeapon;
    float counterShootingBazooka = 0.0f;
    float timerBetweenWeaponChange = 0.0f;
    // Starts 4 units below weaponBasePositionY's 0, which agrees with weaponState starting at
    // takeWeapon.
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
    // The starting 100 matches kMaxBulletTimePower, and the 9 on the next line matches
    // kBulletTimeRefillDelay. They are separate literals, so changing a constant leaves these
    // starting values behind.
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

    // Tuning shared by the steps below.
    static constexpr float kHitCooldown = 0.5f;
    static constexpr float kMaxLife = 100.0f;
    // A thousand times kMaxLife, so subtracting it from any life within the normal range ends far
    // below zero.
    static constexpr float kFallKillDamage = 100000.0f;
    static constexpr float kShotFlagTime = 2.0f;
    static constexpr float kMessageTime = 2.0f;
    static constexpr int kGrenadesPerCharacter = 9;
    // With kBulletLife at 4, 40 bullets cover 10 launches per second (40 / 4) before the oldest is
    // still alive when its slot is needed. Raise the count if either the fire rate or the bullet
    // life goes up.
    static constexpr int kBulletsPerCharacter = 40;
    static constexpr float kBulletLife = 4.0f;
    static constexpr float kBulletTimeScale = 0.5f;
    // Equals kNormalFixedStep times kBulletTimeScale (0.02 * 0.5). A 0.01 step at half speed lasts
    // 0.02 of real time, so physics keeps its usual real-time rate. Changing the scale alone would
    // break that match.
    static constexpr float kBulletTimeFixedStep = 0.01f;
    static constexpr float kNormalFixedStep = 0.02f;
    // A full charge of 100 takes 100 / 50 = 2 time units to drain and 100 / 20 = 5 to refill, not
    // counting the refill delay.
    static constexpr float kBulletTimeDrain = 50.0f;
    static constexpr float kBulletTimeRefill = 20.0f;
    static constexpr float kBulletTimeRefillDelay = 9.0f;
    static constexpr float kMaxBulletTimePower = 100.0f;
    static constexpr float kWeaponMoveSpeed = 9.0f;
    // Large enough to act as a jump: over a 0.02 step it covers about 200 units against 0.18 at
    // the normal speed, far more than the 4 unit starting offset.
    static constexpr float kThirdPersonWeaponMoveSpeed = 9999.0f;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    // The spelling has to match the base class virtual; because of override, renaming it only here
    // stops the build.
    bool GetHaveRecenltyShooteed() override { return lastTimeShootCounter > 0.0f; }
    void UpdateExtended() override;

    // --- life, death and the camera ---
    void Load();
    void ReceiveAttack(float damage, const std::string& zone);
    float GetLife() const { return life; }
    // Stores the value as given, with no limit at kMaxLife or zero, and leaves deadState alone.
    void SetLife(float l) { life = l; }
    void AddLife(float l);
    bool GetDeadState() const { return deadState; }
    void Resurrect(const std::string& zone);
    // The comparison is strict: with the default limit, exactly 2.0 is not yet falling, while 2.1
    // is.
    bool GetFalling() const { return notGroundedCounter > timeNotGroundedBeforeDie; }
    bool GetBulletTimeEnabled() const { return bulletTimeEnabled; }
    float GetBulletTimePower() const { return bulletTimePower; }
    void SetSpotLightState(bool sps);
    void ReposionatePlayerToBase(const std::string& zone);
    void RepositionatePlayerDisabledThisFrame() { repositionatePlayerDisabledThisFrameCounter = 1.0f; }
    void ChangeCharacter();
    ::Collider* CharacterRigidBodyCollider() const;
    ::GameObject* GetCharacterRigidBodyObject() const { return CharacterRigidBody.get(); }
    bool ThirdPersonCameraEnabled() const { return static_cast<bool>(ThirdPersonCharacter); }
    bool AimEnabled() const { return aimEnabled; }
    bool GetCameraInZeroPosition() const;
    void CatchBulletHit(const RaycastHit& hit);
    bool GetMeshAnimationPlaying() const;
    bool GetMeshAnimationPlaying(const std::string& animationName) const;
    void UpdateDebug() {}

    // --- weapons ---
    void SetSelectedWeapon(int weapon, int actualBullets);
    int GetSelectedWeapon() const { return selectedWeapon; }
    ::GenericWeapon* GetActualWeapon() const;
    int GetActualWeaponActualBullets() const;
    int GetActualWeaponMaxBullets() const;
    int GetActualWeaponBulletsPerShoot() const;
    float GetActualWeaponDamage() const;
    float GetActualWeaponDispersion() const;
    float GetActualWeaponRecoilSpeed() const;
    float GetShootSpeed() const;
    float GetMinTimeBetweenShoots() const;
    float GetSelectedWeaponFov() const;
    bool GetActualWeaponRecoilEnabled() const;
    Vector3 GetActualWeaponAimOffset() const;
    Vector3 GetActualWeaponAimRotation() const;
    ::Transform* GetActualWeaponLaunchZone() const;
    std::string GetSelectedWeaponName() const;
    bool GetBasicGunSelected() const;
    bool GetShotGunSelected() const;
    bool GetRifleSelected() const;
    bool GetMachineGunSelected() const;
    bool GetBazookaSelected() const;
    bool GetGrenadeLauncherSelected() const;
    bool GetNoWeaponSelected() const;
    bool GetActualWeaponIsAWeapon() const;
    void ReloadAllWeapons();
    void ReloadAKTypeWeapons();
    void ReloadBasicGunTypeWeapons();
    void ReloadShotGunTypeWeapons();
    void ReloadMachineGunTypeWeapons();
    void ReloadBazookaTypeWeapons();
    void ReloadGrenadeLauncherTypeWeapons();
    void AddANewMisilToBazookaTypeWeapons();
    bool GetWeWantAction() const;
    // Only raises a flag; no shot is fired inside this call.
    void ForceShoot() { forceShootThisFrame = true; }
    // Replaces the remaining time instead of adding to it, so a call with 0.1 while 0.5 is left
    // shortens the light.
    void ShowLight(float time) { lightShowingCounter = time; }
    // Constant answer that ignores weaponState, so it stays true even during leaveWeapon.
    bool GetWeaponInHands() const { return true; }
    float GetHideLeaveWeaponSpeed() const;
    bool HideWeaponIfWeNeedAmmo();
    void TryToChangeWeapon();

    // --- body ---
    void SetAnimationNameByLayer(int layer, const std::string& name);
    float AnimationSpeed() const { return animationSpeed; }
    void SetAnimationSpeed(float s) { animationSpeed = s; }
    bool GetMovingStrafeLeft() const;
    bool GetMovingStrafeRight() const;
    bool GetMovingBackward() const;
    bool GetMovingForward() const;
    bool GetRunning() const;

  private:
    void FindChildren();
    void BuildSplines();
    void CreateWeapons();
    void FillProjectilePools();
    void SetUpAI();
    void SetUpBody();
    void PushInputFlags();
    void HoldPause();
    void GoToDeadState(const std::string& zone);
    void PlayOnCamera(::AudioClip* clip, float volume);
    void UpdateCursor();
    void UpdateSpotlight();
    void UpdateBulletTime();
    void UpdateDeathCamera();
    void UpdateCameraAndRecoil();
    void UpdateTimers();
    void UpdateProtections();

    void UpdateWeaponSelection();
    void UpdateAim();
    // Not const, unlike the Get queries, so treat a call as a step that may change state and keep
    // its result instead of asking twice.
    bool TakeFireRequest();
    void UpdateWeaponStates(bool forced);
    void LowerWeaponStep();
    bool RaiseWeaponStep();
    void ChooseStemForWeapon();
    ::MainCharacter::WeaponState GuardStateForWeapon() const;
    void UpdateWeaponClip(bool forced, float clipSpeed);
    void EnableOrDisableRenderers();
    void FireBullets(const std::string& zone);
    void FireGrenades(const std::string& zone);
    void FireMisil(const std::string& zone);
    void FireByKind(const std::string& zone);
    void BeginShot();
    void UseAmmunition(const std::string& zone);
    void CheckOutOfAmmunition();
    bool RecoilEnded();
    void RestartRecoil();
    void UpdateWeaponSway();
    void UpdateMuzzleLight();
    void UpdateWeaponHeight();
    void ReloadWeaponsOfKind(::GenericWeapon::WeaponType kind, const std::string& message);

    void UpdateAIBehaviour();
    ::MainCharacter* ChooseAITarget() const;

    void UpdateBody();
    void UpdateCullingGuard();
    void TwistSpine();

    ::Camera* FirstPersonCameraComponent() const;

    bool pausedTime_ = false;
    bool bulletTimeWroteScale_ = false;
    bool fireRequest_ = false;
};
