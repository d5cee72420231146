/*
 * Runs one soldier, driven by the player or by navigation, through a fixed per-frame sequence.
 * Start calls Load once, which finds the child objects, builds the weapons and fills the
 * projectile pools that later steps draw on. UpdateExtended then turns the mouse button or target
 * tracking into a single fire request, feeds it to the weapon state machine, and applies the
 * results to clips, camera, muzzle light and body. The methods talk to each other through shared
 * fields such as deadState, weaponState, WeaponPosition and the recoil splines, so the order of
 * calls in that sequence matters.
 */
#include "game/framework/combat/MainCharacter.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/services/Cursor.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"
#include "game/framework/combat/BasicFunctions.h"
#include "game/framework/combat/DecalAndParticleType.h"
#include "game/framework/combat/DecalHandler.h"
#include "game/framework/combat/Fadeable.h"
#include "game/framework/combat/GenericPhyBullet.h"
#include "game/framework/combat/GenericPhyGrenade.h"
#include "game/framework/combat/GenericPhyMisil.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/combat/ParticleHandler.h"
#include "game/framework/combat/ZORFirstPersonController.h"
#include "game/framework/foundation/AnimatedModelEventReceiver.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"
#include "game/framework/foundation/ZORNewJoystick.h"

REGISTER_ENUM(MainCharacter::cAIMode, "quiet", "scared", "attacking");
REGISTER_ENUM(MainCharacter::cMainSpineRotationType, "X", "Y", "Z");
REGISTER_ENUM(MainCharacter::WeaponState, "leaveWeapon", "takeWeapon", "rifle_guard", "RifleShoot",
              "machinegun_guard", "machinegun_shoot", "bazooka_guard", "bazooka_shoot");
REGISTER_COMPONENT(MainCharacter, GenericMainCharacter) {
    FIELDS(
        AIDistanceToDetectUs, AIDistanceToRun, AIDistanceToShootUs, AIStoppingDistance, AIBaseOffset,
        AIWalkingSpeed, AIRunningSpeed, AIRotationSpeed, AIDispersionHandicap, AILifeToBecomeScared,
        actualAITarget, targetAngles, AIMode, AIAgent, misilsContainer, FirstPersonCamera, PlayerContainer,
        PlayerAim, MainMesh, CharacterRigidBody, PlayerContainerBasePosition, PlayerAimOriginalLocalPosition,
        timerBetweenReceivedAttacks, deadState, life, repositionatePlayerDisabledThisFrameCounter,
        lastTimeShootCounter, tremorMultiplier, cameraBasePosition, cameraTremorSpline, cameraYOffset,
        cameraRotation, cameraRotationSign, enableManualJoystickToMoveCamera, enableGyroscopeToMoveCamera,
        enableManualJoystickToMoveCharacter, automaticForwardMovement, automaticShootOnEnemies,
        autoReloadSceneOnDead, timeBeforeAutoReloadSceneOnDead, cursorEnabledInEditorMode, defaultFov,
        aimSpeed, aimEnabled, timeBetweenAims, timeBeforeChangeAim, mainMeshBaseRotation,
        mainMeshActualRotation, mainMeshTargetRotation, depthOfFieldScatter, weapongLightShadowsEnabled,
        weaponLightIntensityMultiplier, baseWeapongLightIntensity, WeapongLight, lightShowingCounter,
        timeNotGroundedBeforeDie, notGroundedCounter, HitReceivedSoundList, sound_weDead, AIM_ALLOWED,
        actualAnimationName, actionSufix, haveToGoToGuardState, justEnabled, forceShootThisFrame, MainSpine,
        MainSpineRotationType, spineFixForForward, spineFixForRunning, spineFixForLateral, MainSpineRotation,
        ThirdPersonCharacter, ThirdPersonCharacterModel, thirdPersonAnimator, transitionDuration,
        alwaysPlayAnimations, normalizedTime, animationSpeed, doingAnAttack, receivingShoot,
        strikeAnimationIndex, actorAlwaysVissibleRenderer, cullingProtectionCounter, downPartAnimationName,
        upPartAnimationName, ANIMATION_ATTACK_1, ANIMATION_ATTACK_2, ANIMATION_ATTACK_3,
        ANIMATION_RECEIVING_HIT, ANIMATION_IDLE_NORMAL, ANIMATION_WALKING_FORWARD_NORMAL,
        ANIMATION_WALKING_BACKWARD_NORMAL, ANIMATION_WALKING_LEFT_NORMAL, ANIMATION_WALKING_RIGHT_NORMAL,
        ANIMATION_RUNNING_FORWARD_NORMAL, ANIMATION_PISTOL_ARMED, ANIMATION_RIFLE_ARMED,
        ANIMATION_BAZOOKA_ARMED, ANIMATION_FALLING, genericMisil, genericBullet, genericGrenade,
        weaponTemplateList, weaponList, WeaponBase_Rifle, WeaponBase_BasicGun, WeaponBase_ShotGun,
        WeaponBase_MachineGun, WeaponBase_Bazooka, Bullet, FlashOne, MeshToTexturize, selectedWeapon,
        weaponState, counterShootingBazooka, timerBetweenWeaponChange, weaponOffsetPositionY,
        weaponBasePositionY, WeaponPosition, counterBetweenShoots, counterBeforeShotingMisil,
        misilHasToBeShooted, misilList, splineForRecoilPosition, splineForRecoilRotation, phyBulletList,
        actualPhyBulletIndex, phyGrenadeList, actualPhyGrenadeIndex, bulletTimeEnabled, bulletTimePower,
        timeBeforeReloadingBulletTime, spotlight, mainTexture, secondaryTexture, basePosition, baseRotation,
        meshAnimation, actualZORFirstPersonController, actualCharacterController, needsToBeLoaded);
}

namespace {

using foundation::BasicFunctions;

constexpr float kTremorSpeed = 10000.0f;
// Multiplied by the weapon's RecoilSpeed and the frame time to advance the recoil splines: a
// RecoilSpeed of 1 in a 0.02 s frame moves them by 80.
constexpr float kRecoilSpeedFactor = 4000.0f;
// The death fall takes about 0.4 s for the drop (1.61 at 4 per second) and 0.5 s for the tilt (80
// at 160 per second), so changing one pair alone makes the two movements end further apart.
constexpr float kDeathDropSpeed = 4.0f;
constexpr float kDeathDropDepth = -1.61f;
constexpr float kDeathTiltSpeed = 160.0f;
constexpr float kDeathTilt = 80.0f;
constexpr float kDeadSoundVolume = 0.4f;
constexpr float kShotLightTime = 0.05f;
constexpr float kMisilLightTime = 0.25f;
// The launch delay has to stay below this window. Both counters start at zero and grow together,
// so with a longer delay the state would fall back to guard before the missile leaves.
constexpr float kBazookaClipWindow = 0.8f;
constexpr float kBazookaLaunchDelay = 0.35f;
constexpr float kWeaponAllDrop = 1.0f;
constexpr float kSwayYaw = 5.0f;
constexpr float kSwayPitch = 1.0f;
constexpr float kSwayEase = 9.0f;
constexpr float kAITargetRange = 9999.0f;
// Added to the stopping distance when choosing between walking and standing: with a stopping
// distance of 5 the soldier stands still once it is nearer than 5.5.
constexpr float kAIStopMargin = 0.5f;
constexpr float kAIFleeDistance = 100.0f;
constexpr float kAnimatorSpeedMargin = 0.5f;
constexpr float kRunInput = 0.5f;
constexpr float kLayerClipDone = 0.99f;
constexpr int kLowerBody = 0;
constexpr int kUpperBody = 1;

// Clip names are glued together as prefix, stem and suffix: "Weapon_" + "Rifle" + "Guard" gives
// "Weapon_RifleGuard". The complete names below are compared with such results, so a stem or
// suffix must be renamed together with them.
const char* const kWeaponClipPrefix = "Weapon_";
const char* const kWeaponAllClip = "Weapon_All";
const char* const kRifleGuardClip = "Weapon_RifleGuard";
const char* const kBazookaShootClip = "Weapon_BazookaShoot";
const char* const kGuard = "Guard";
const char* const kShoot = "Shoot";
const char* const kRifleStem = "Rifle";
const char* const kMachinegunStem = "Machinegun";
const char* const kBazookaStem = "Bazooka";

template <class T>
Ref<T> ComponentOn(Transform* t) {
    return t != nullptr ? Ref<T>(t->gameObject()->GetComponent<T>()) : Ref<T>();
}

// Copies that wait in a pool: inactive, so their start-up runs when they are first handed out.
GameObject* InstantiateInactive(GameObject* original, Transform* parent) {
    // The original is switched off around the copying so that the copy is born inactive. Its
    // former flag is put back afterwards, so a template that was already inactive stays that way.
    const bool wasActive = original->activeSelf();
    original->SetActive(false);
    GameObject* copy = Object::Instantiate(original, parent, false);
    original->SetActive(wasActive);
    copy->SetName(original->name());
    return copy;
}

void SetActiveIfAny(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Looks at the object's own flag and not at its parents; a null reference counts as inactive.
bool IsActive(const Ref<GameObject>& go) {
    return go && go->activeSelf();
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void MainCharacter::Start() {
    // ChooseAITarget searches this shared list, so a character can be targeted only after it has
    // been entered here. Singleton is claimed just by characters that are not computer-driven.
    MainCharacterList.emplace_back(this);
    if (!AIEnabled()) Singleton = this;
    Load();
}

// Makes the next unforced UpdateWeaponClip play the Weapon_All clip once, whatever the weapon
// state asks for.
void MainCharacter::OnEnable() {
    justEnabled = true;
}

void MainCharacter::OnDestroy() {
    // The registry lives as long as one scene.
    Singleton = nullptr;
    MainCharacterList.clear();
}

// The order matters: FindChildren fills the references that the later steps read, and the missile
// container must exist before FillProjectilePools parents copies to it. The flag at the top makes
// a second call harmless to the lists, which would otherwise receive their weapons and projectiles
// twice.
void MainCharacter::Load() {
    if (!needsToBeLoaded) return;
    needsToBeLoaded = false;
    // Kept as the place to which ReposionatePlayerToBase returns the character.
    basePosition = transform()->position();
    baseRotation = transform()->rotation();
    misilsContainer = GameObject::Create("_MISILS");
    FindChildren();
    // The body collider is for projectiles and enemies; the character's own walker must not stand on it.
    BasicFunctions::IgnoreCollisions(actualCharacterController.get(), CharacterRigidBodyCollider());
    BuildSplines();
    CreateWeapons();
    FillProjectilePools();
    SetUpBody();
    // Comes after CreateWeapons because the weapon copies hang below this transform and must be
    // covered by the shadow switch too.
    if (!ThirdPersonCameraEnabled()) BasicFunctions::DisableCastShadowsForAllInside(transform());
    // UpdateWeaponSway returns the mesh to this rotation before it adds sway, so it must be read
    // before the first frame changes it.
    if (MainMesh) mainMeshBaseRotation = MainMesh->transform()->localRotation();
    mainMeshActualRotation = mainMeshTargetRotation;
    if (auto* configuration = ::GenericSceneConfiguration::Singleton.get())
        SetSpotLightState(configuration->NightScene);
    SetUpAI();
    PushInputFlags();
}

// Children are found by name, so renaming one in the scene breaks the link without a build error.
// A child that is not found leaves a null reference, and the code that uses these references tests
// them first.
void MainCharacter::FindChildren() {
    Transform* self = transform();
    auto find = [self](const char* name) { return BasicFunctions::GetSceneObjectInChildsByName(self, name); };
    FirstPersonCamera = find("FirstPersonCamera");
    PlayerContainer = BasicFunctions::GetTransformInChildsByName(self, "PlayerContainer");
    PlayerAim = BasicFunctions::GetTransformInChildsByName(self, "PlayerAim");
    MainMesh = find("MainMesh");
    if (PlayerContainer) PlayerContainerBasePosition = PlayerContainer->localPosition();
    if (FirstPersonCamera) cameraBasePosition = FirstPersonCamera->transform()->localPosition();
    if (PlayerAim) PlayerAimOriginalLocalPosition = PlayerAim->localPosition();
    // The placed height of the mesh is the fully raised position of the weapon; LowerWeaponStep
    // and RaiseWeaponStep move WeaponPosition.y between it and a lower limit. Horizontal placement
    // is not read from the mesh: x and z start at zero.
    if (MainMesh) weaponBasePositionY = MainMesh->transform()->localPosition().y;
    WeaponPosition = Vector3(0.0f, weaponBasePositionY, 0.0f);
    CharacterRigidBody = find("CharacterRigidBody");
    WeaponBase_Bazooka = find("WeaponBase_Bazooka");
    WeaponBase_MachineGun = find("WeaponBase_MachineGun");
    WeaponBase_Rifle = find("WeaponBase_Rifle");
    WeaponBase_BasicGun = find("WeaponBase_BasicGun");
    WeaponBase_ShotGun = find("WeaponBase_ShotGun");
    Bullet = find("Bullet");
    FlashOne = find("Box001");
    MeshToTexturize = find("HandsOK");
    WeapongLight = ComponentOn<Light>(BasicFunctions::GetTransformInChildsByName(self, "WeapongLight"));
    // The original brightness is kept apart because UpdateMuzzleLight multiplies it anew in each
    // frame; multiplying the light's current value would compound.
    if (WeapongLight) baseWeapongLightIntensity = WeapongLight->intensity;
    spotlight = ComponentOn<Light>(BasicFunctions::GetTransformInChildsByName(self, "Spotlight"));
    actualZORFirstPersonController = GetComponent<ZORFirstPersonController>();
    actualCharacterController = GetComponent<CharacterController>();
    // Looked up by name and cast, since the effect is used here only as a Behaviour that can be
    // switched on and off. UpdateExtended repeats the search while nothing has been found.
    if (FirstPersonCamera)
        depthOfFieldScatter = dynamic_cast<Behaviour*>(FirstPersonCamera->GetComponent("DepthOfField"));
    meshAnimation = MainMesh ? MainMesh->GetComponent<Animation>() : nullptr;
    // The weapon clips may sit on the mesh or on the character itself; the mesh takes precedence.
    if (!meshAnimation) meshAnimation = GetComponent<Animation>();
}

void MainCharacter::BuildSplines() {
    // The second argument of AddPoint is true for the last point alone: with three points, i = 2
    // gives 2 + 1 == 3.
    auto build = [](GenericSplineFunction& spline, const std::vector<Vector3>& points) {
        for (size_t i = 0; i < points.size(); ++i) spline.AddPoint(points[i], i + 1 == points.size());
        // The splines begin in their end state. The rifle state fires only when RecoilEnded holds,
        // and before the first shot nothing has restarted them.
        spline.ForceEnd();
    };
    // The tremor and recoil paths begin and end at zero, so the camera container and the weapon
    // come back to their rest positions. The recoil pushes the weapon 0.16 back along z. The
    // rotation path is all zeros and adds no turn, yet RecoilEnded still waits for it to finish.
    build(cameraTremorSpline, {Vector3::zero, Vector3(0, -1, -1), Vector3(0, -0.5f, 1), Vector3::zero});
    build(splineForRecoilPosition, {Vector3::zero, Vector3(0, 0, -0.16f), Vector3::zero});
    build(splineForRecoilRotation, {Vector3::zero, Vector3::zero, Vector3::zero});
}

void MainCharacter::FillProjectilePools() {
    // Missing projectile templates are allowed: the pool then stays empty, and the firing loops
    // check for that before they index into it.
    if (genericMisil) {
        for (int i = 0; i < GenericPhyMisil::MAX_MISIL_NUMBER; ++i)
            misilList.emplace_back(InstantiateInactive(genericMisil.get(), misilsContainer->transform()));
    }
    if (genericGrenade) {
        // Grenades and bullets hang in containers shared by all characters, while each character
        // keeps its own list of the copies it may fire. Missiles sit in a container made by this
        // character's Load.
        Transform* container = BasicFunctions::CreateContainerIfNotExists("_PHY_GRENADES")->transform();
        for (int i = 0; i < kGrenadesPerCharacter; ++i)
            phyGrenadeList.emplace_back(
                InstantiateInactive(genericGrenade.get(), container)->GetComponent<GenericPhyGrenade>());
    }
    if (genericBullet) {
        Transform* container = BasicFunctions::CreateContainerIfNotExists("_PHY_BULLETS")->transform();
        for (int i = 0; i < kBulletsPerCharacter; ++i)
            phyBulletList.emplace_back(
                InstantiateInactive(genericBullet.get(), container)->GetComponent<GenericPhyBullet>());
    }
}

// The order of steps carries the data of the frame. UpdateAIBehaviour may set forceShootThisFrame
// before TakeFireRequest consumes it, and selection and aim are settled before the weapon states
// run. The camera fall is computed before UpdateCameraAndRecoil applies it, and recoil advances
// before UpdateWeaponHeight reads it.
void MainCharacter::UpdateExtended() {
    // Done before the pause test, so the controller gets current settings during a pause as well.
    PushInputFlags();
    if (::GenericSceneConfiguration::PAUSE_MODE) {
        HoldPause();
        return;
    }
    // Runs in the first frame after a pause and not again. If bullet time is still on,
    // UpdateBulletTime puts the slow scale back later in this same frame.
    if (pausedTime_) {
        // The pause is over: give the clock back.
        pausedTime_ = false;
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(kNormalFixedStep);
    }
    UpdateAIBehaviour();
    UpdateCursor();
    UpdateSpotlight();
    UpdateBulletTime();
    UpdateWeaponSelection();
    UpdateAim();
    // Taken once and stored, because asking clears the forced-shot flag; every weapon state of
    // this frame then sees the same answer.
    fireRequest_ = TakeFireRequest();
    UpdateWeaponStates(false);
    UpdateWeaponSway();
    UpdateMuzzleLight();
    if (!depthOfFieldScatter && FirstPersonCamera)
        depthOfFieldScatter = dynamic_cast<Behaviour*>(FirstPersonCamera->GetComponent("DepthOfField"));
    UpdateDeathCamera();
    UpdateCameraAndRecoil();
    UpdateWeaponHeight();
    UpdateBody();
    UpdateTimers();
    UpdateProtections();
}

// The character's fields are the master copy: they overwrite the controller's in each frame, so a
// value set directly on the controller does not last.
void MainCharacter::PushInputFlags() {
    Input::gyro().enabled = true;
    if (auto* controller = actualZORFirstPersonController.get()) {
        controller->enableManualJoystickToMoveCamera = enableManualJoystickToMoveCamera;
        controller->enableGyroscopeToMoveCamera = enableGyroscopeToMoveCamera;
        controller->automaticForwardMovement = automaticForwardMovement;
        controller->AIEnabled = AIEnabled();
    }
}

void MainCharacter::HoldPause() {
    // The step stays positive: a zero step would leave the physics clock without a unit once play resumes,
    // and the engine already runs no physics while time stands still.
    Time::SetTimeScale(0.0f);
    Time::SetFixedDeltaTime(kNormalFixedStep);
    // Tells UpdateExtended that the clock was stopped here and has to be restored once when play
    // resumes.
    pausedTime_ = true;
}

// ---------------------------------------------------------------- life and death

void MainCharacter::ReceiveAttack(float damage, const std::string& zone) {
    // The first accepted hit starts a cooldown, and hits that arrive before it has run out cost no
    // life and make no sound. This also applies to the fall damage sent by UpdateProtections.
    if (deadState || timerBetweenReceivedAttacks > 0.0f) return;
    if (!HitReceivedSoundList.empty())
        PlayOnCamera(
            HitReceivedSoundList[Random::Range(0, static_cast<int>(HitReceivedSoundList.size()))].get(),
            1.0f);
    // The shaking view and the flash on the display belong to the player; a computer-driven
    // character only plays the sound and loses life.
    if (!AIEnabled()) {
        cameraTremorSpline.Restart();
        if (auto* hud = ::MainHUD::Singleton.get(); hud != nullptr && hud->StrokeBG)
            hud->StrokeBG->fading = 1.0f;
    }
    // Stays set until UpdateBody sees the hit clip reach its end; until then the upper body asks
    // for that clip.
    receivingShoot = true;
    timerBetweenReceivedAttacks = kHitCooldown;
    life -= damage;
    if (life <= 0.0f) {
        // Life stops at zero: with 10 left, a hit of 25 gives 0 and not -15.
        life = 0.0f;
        GoToDeadState("ReceiveAttack in " + zone);
    }
}

// Only records the death and plays its sound. The visible effects follow from deadState in later
// steps: UpdateDeathCamera drops the view, UpdateCameraAndRecoil switches the controllers off, and
// UpdateBody releases the ragdoll.
void MainCharacter::GoToDeadState(const std::string& zone) {
    // Keeps the sound and the choice of tilt side to one per death, however many callers report
    // it.
    if (deadState) return;
    const char* who = AIType == cAIType::enemy     ? "Enemy died "
                      : AIType == cAIType::partner ? "Partner died "
                                                   : "WeAreDead in ";
    const Vector3 p = transform()->position();
    Debug::Log(std::string(who) + zone + " in position (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
               ", " + std::to_string(p.z) + ")");
    PlayOnCamera(sound_weDead.get(), kDeadSoundVolume);
    // The side to which the camera will tip over; UpdateCameraAndRecoil multiplies the tilt angle
    // by it.
    cameraRotationSign = Random::Range(0, 100) < 50 ? -1 : 1;
    // Starts lowering the weapon. In first person it cannot come up again while the camera is
    // dropped or tilted, because leaveWeapon waits for GetCameraInZeroPosition.
    weaponState = WeaponState::leaveWeapon;
    deadState = true;
}

// Undoes what a per-frame step would not undo by itself. The controllers come back through
// UpdateCameraAndRecoil and the animator through UpdateBody, but the navigation agent is switched
// off in UpdateBody and on again only here.
void MainCharacter::Resurrect(const std::string& zone) {
    if (!deadState) return;
    Debug::Log("Resurrect in " + zone);
    deadState = false;
    life = kMaxLife;
    if (AIAgent) AIAgent->SetEnabled(true);
    // The ragdoll goes limp again, or it would fight the animator from now on.
    if (ThirdPersonCharacter) BasicFunctions::DeactivateChildsRigidBody(ThirdPersonCharacter.get());
}

// Caps the result at kMaxLife: 30 below the cap plus 50 ends at the cap. It does not revive, since
// deadState stays set until Resurrect.
void MainCharacter::AddLife(float l) {
    life = std::min(life + l, kMaxLife);
    combat::BasicFunctions::ShowBasicMessage("LIFE RESTORED!", kMessageTime);
}

void MainCharacter::PlayOnCamera(AudioClip* clip, float volume) {
    if (!FirstPersonCamera) return;
    BasicFunctions::PlaySound(FirstPersonCamera->GetComponent<AudioSource>(), clip, volume);
}

// Moves the drop and tilt toward the fallen pose while dead and back at the same rates while
// alive. With 0.1 s frames the offset goes -0.4, -0.8, -1.2, -1.6, -1.61 and the tilt 16, 32, 48,
// 64, 80. On the way back the clamps land on exactly zero, which GetCameraInZeroPosition relies on
// when it compares with ==.
void MainCharacter::UpdateDeathCamera() {
    const float dt = Time::deltaTime();
    if (deadState) {
        cameraYOffset = std::max(cameraYOffset - kDeathDropSpeed * dt, kDeathDropDepth);
        cameraRotation = std::min(cameraRotation + kDeathTiltSpeed * dt, kDeathTilt);
    } else {
        cameraYOffset = std::min(cameraYOffset + kDeathDropSpeed * dt, 0.0f);
        cameraRotation = std::max(cameraRotation - kDeathTiltSpeed * dt, 0.0f);
    }
}

void MainCharacter::UpdateCameraAndRecoil() {
    const float dt = Time::deltaTime();
    cameraTremorSpline.UpdateUntilEnd(kTremorSpeed * dt);
    // Written as rest position plus offset, so the shaking does not add up over frames. The
    // third-person view is left without tremor.
    if (!ThirdPersonCameraEnabled() && PlayerContainer)
        PlayerContainer->SetLocalPosition(PlayerContainerBasePosition +
                                          cameraTremorSpline.GetActualPoint() * tremorMultiplier);
    if (deadState && FirstPersonCamera) {
        Transform* camera = FirstPersonCamera->transform();
        camera->SetLocalPosition(cameraBasePosition + Vector3(0.0f, cameraYOffset, 0.0f));
        // The rotation is cleared before the full tilt is applied; turning the camera from its
        // previous angle would make it spin on while dead.
        camera->SetLocalRotation(Quaternion::identity);
        camera->Rotate(Vector3::forward, cameraRotation * static_cast<float>(cameraRotationSign));
    }
    const bool alive = !deadState;
    // Repeated in each frame, so the controllers follow the life state even if something else
    // switched them. The body object is touched only when its state differs.
    if (actualZORFirstPersonController) actualZORFirstPersonController->SetEnabled(alive);
    if (actualCharacterController) actualCharacterController->SetEnabled(alive);
    if (CharacterRigidBody && CharacterRigidBody->activeSelf() != alive) CharacterRigidBody->SetActive(alive);
    // Without a weapon the recoil speed is zero and both splines stand still.
    const float recoil = GetActualWeaponRecoilSpeed() * kRecoilSpeedFactor * dt;
    splineForRecoilPosition.UpdateUntilEnd(recoil);
    splineForRecoilRotation.UpdateUntilEnd(recoil);
}

// Gate for pulling the trigger, raising a new weapon and swaying the mesh. Third person counts as
// being in place at all times, since the first-person fall does not matter to that view.
bool MainCharacter::GetCameraInZeroPosition() const {
    return ThirdPersonCameraEnabled() || (cameraYOffset == 0.0f && cameraRotation == 0.0f);
}

void MainCharacter::UpdateTimers() {
    const float dt = Time::deltaTime();
    // Raised to zero before the subtraction, so an idle timer rests just one frame's time below
    // zero. The other two run on into negative numbers, which their sign tests accept.
    timerBetweenReceivedAttacks = std::max(timerBetweenReceivedAttacks, 0.0f) - dt;
    repositionatePlayerDisabledThisFrameCounter -= dt;
    lastTimeShootCounter -= dt;
}

void MainCharacter::UpdateProtections() {
    // Claimed again in each frame because OnDestroy of another character empties it.
    if (!AIEnabled()) Singleton = this;
    if (deadState) return;
    // With neither controller present the character counts as standing, so it takes no fall
    // damage.
    bool grounded = true;
    if (actualZORFirstPersonController)
        grounded = actualZORFirstPersonController->IsGrounded();
    else if (actualCharacterController)
        grounded = actualCharacterController->isGrounded();
    if (!grounded) {
        notGroundedCounter += Time::deltaTime();
        return;
    }
    // The time in the air is judged on landing and not during the fall: with a limit of 3 s,
    // touching ground after 3.2 s deals the damage, and 2.9 s is forgiven. The counter then starts
    // again from zero.
    if (notGroundedCounter > timeNotGroundedBeforeDie) ReceiveAttack(kFallKillDamage, "UpdateProtections");
    notGroundedCounter = 0.0f;
}

// ---------------------------------------------------------------- bullet time, lights, cursor, placing

void MainCharacter::UpdateBulletTime() {
    // The time scale is global, so computer-driven characters must not take part in setting it.
    if (AIEnabled()) return;
    if (Input::GetKeyDown(KeyCode::Q) || ZORCrossPlatformInputManager::GetButtonUp("BulletTime"))
        bulletTimeEnabled = !bulletTimeEnabled;
    // Tested before this frame's drain, so the power may dip below zero for one frame; the next
    // call brings it back to zero and ends the mode.
    if (bulletTimePower <= 0.0f) {
        bulletTimeEnabled = false;
        bulletTimePower = 0.0f;
    }
    if (deadState) bulletTimeEnabled = false;
    const float dt = Time::deltaTime();
    if (bulletTimeEnabled) {
        // Set again in each active frame, so the wait before refilling starts when bullet time
        // ends. While the mode is on, the early return keeps the refill below from running.
        timeBeforeReloadingBulletTime = kBulletTimeRefillDelay;
        bulletTimePower -= kBulletTimeDrain * dt;
        Time::SetTimeScale(kBulletTimeScale);
        Time::SetFixedDeltaTime(kBulletTimeFixedStep);
        bulletTimeWroteScale_ = true;
        return;
    }
    if (timeBeforeReloadingBulletTime <= 0.0f) {
        // Reset to zero before the subtraction further down, so the expired delay hovers just
        // below zero and refilling goes on until the maximum.
        timeBeforeReloadingBulletTime = 0.0f;
        bulletTimePower = std::min(bulletTimePower + kBulletTimeRefill * dt, kMaxBulletTimePower);
    }
    timeBeforeReloadingBulletTime -= dt;
    // Normal speed is written once when bullet time ends, so other slow-downs keep their say meanwhile.
    if (bulletTimeWroteScale_) {
        bulletTimeWroteScale_ = false;
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(kNormalFixedStep);
    }
}

void MainCharacter::UpdateSpotlight() {
    // A missing lamp reads as switched off, and SetSpotLightState then ignores the request.
    if (Input::GetKeyDown(KeyCode::E) || ZORCrossPlatformInputManager::GetButtonUp("SpotLight"))
        SetSpotLightState(!(spotlight && spotlight->enabled()));
}

void MainCharacter::SetSpotLightState(bool sps) {
    if (spotlight) spotlight->SetEnabled(sps);
}

void MainCharacter::UpdateCursor() {
    Cursor::SetVisible(cursorEnabledInEditorMode);
    Cursor::SetLockState(cursorEnabledInEditorMode ? CursorLockMode::None : CursorLockMode::Locked);
}

void MainCharacter::ReposionatePlayerToBase(const std::string& zone) {
    Debug::Log("ReposionatePlayerToBase in " + zone);
    // Refused until the counter has gone below zero, so setting it to a positive time blocks the
    // move for that long. The log line above is written for refused calls too.
    if (repositionatePlayerDisabledThisFrameCounter >= 0.0f) return;
    transform()->SetPositionAndRotation(basePosition, baseRotation);
    combat::BasicFunctions::ShowBasicMessage("REPOSIONATED!", kMessageTime);
}

void MainCharacter::ChangeCharacter() {
    if (!AIEnabled()) Singleton = this;
    if (actualZORFirstPersonController) actualZORFirstPersonController->RestartRotations();
}

Collider* MainCharacter::CharacterRigidBodyCollider() const {
    return CharacterRigidBody ? CharacterRigidBody->GetComponent<Collider>() : nullptr;
}

void MainCharacter::CatchBulletHit(const RaycastHit& hit) {
    ::ParticleHandler* particles = ::ParticleHandler::Singleton.get();
    // Surfaces that carry a DecalAndParticleType are handled by AddParticle alone; the rest get a
    // spark and a decal. A hit without a collider falls into the second group. Either handler may
    // be absent from the scene.
    if (hit.collider != nullptr &&
        hit.collider->gameObject()->GetComponent<::DecalAndParticleType>() != nullptr) {
        if (particles != nullptr) particles->AddParticle(hit);
        return;
    }
    if (particles != nullptr) particles->NewSpark(hit.point, hit.normal);
    if (auto* decals = ::DecalHandler::Singleton.get()) decals->AddDecal(hit);
}

bool MainCharacter::GetMeshAnimationPlaying() const {
    return meshAnimation && meshAnimation->isPlaying();
}

bool MainCharacter::GetMeshAnimationPlaying(const std::string& animationName) const {
    return meshAnimation && meshAnimation->IsPlaying(animationName);
}

// ---------------------------------------------------------------- weapons: creation and queries

void MainCharacter::CreateWeapons() {
    // The arm models lose their own mesh because the weapon copies made below are shown in their
    // place. The objects themselves stay: two of them are also containers for those copies, and
    // EnableOrDisableRenderers still switches them.
    for (GameObject* armModel : {WeaponBase_BasicGun.get(), WeaponBase_ShotGun.get(), WeaponBase_Rifle.get(),
                                 WeaponBase_MachineGun.get(), WeaponBase_Bazooka.get()})
        if (armModel != nullptr)
            if (auto* filter = armModel->GetComponent<MeshFilter>()) filter->sharedMesh = nullptr;
    auto containerFor = [this](GenericWeapon::WeaponType type) -> Transform* {
        // Rifles and the kinds not listed in the switch share this container. If the named child
        // does not exist, the weapon hangs on the character itself, so it is still created and
        // usable.
        const char* name = "RifleType_Container";
        switch (type) {
            case GenericWeapon::WeaponType::basicGun:
                name = "WeaponBase_BasicGun";
                break;
            case GenericWeapon::WeaponType::shotgun:
                name = "WeaponBase_ShotGun";
                break;
            case GenericWeapon::WeaponType::machinegun:
                name = "MachineGunType_Container";
                break;
            case GenericWeapon::WeaponType::bazooka:
                name = "BazookaType_Container";
                break;
            default:
                break;
        }
        Transform* found = BasicFunctions::GetTransformInChildsByName(transform(), name);
        return found != nullptr ? found : transform();
    };
    // The order of the templates decides the numbers used by selectedWeapon. Empty entries are
    // skipped and take no number, so in a list of pistol, empty, rifle the rifle gets index 1.
    for (const Ref<GenericWeapon>& weaponTemplate : weaponTemplateList) {
        if (!weaponTemplate) continue;
        GameObject* copy = Object::Instantiate(weaponTemplate->gameObject(),
                                               containerFor(weaponTemplate->weaponType), false);
        copy->SetName(weaponTemplate->gameObject()->name());
        // The placement stored in the template is dropped, so the weapon sits exactly at its
        // container.
        copy->transform()->SetLocalScale(Vector3::one);
        copy->transform()->SetLocalPosition(Vector3::zero);
        copy->transform()->SetLocalRotation(Quaternion::identity);
        weaponList.emplace_back(copy->GetComponent<GenericWeapon>());
    }
}

// The one place that checks the index. It gives null for an index outside the list and for a
// weapon that no longer exists, and the getters below turn that null into a neutral value.
GenericWeapon* MainCharacter::GetActualWeapon() const {
    if (selectedWeapon < 0 || selectedWeapon >= static_cast<int>(weaponList.size())) return nullptr;
    return weaponList[static_cast<size_t>(selectedWeapon)].get();
}

int MainCharacter::GetActualWeaponActualBullets() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->ActualBullets : 0;
}
int MainCharacter::GetActualWeaponMaxBullets() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->MaxBullets : 0;
}
int MainCharacter::GetActualWeaponBulletsPerShoot() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->BulletsPerShoot : 0;
}
float MainCharacter::GetActualWeaponDamage() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->Damage : 0.0f;
}
float MainCharacter::GetActualWeaponDispersion() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->Dispersion : 0.0f;
}
float MainCharacter::GetActualWeaponRecoilSpeed() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->RecoilSpeed : 0.0f;
}
// The neutral speed is 1 rather than 0, so a caller that multiplies by it is left unchanged.
float MainCharacter::GetShootSpeed() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->ShootSpeed : 1.0f;
}
float MainCharacter::GetMinTimeBetweenShoots() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->ShootMinTime : 0.0f;
}
// Falling back to the default view makes aiming without a weapon cause no zoom in UpdateAim.
float MainCharacter::GetSelectedWeaponFov() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->aimFOV : defaultFov;
}
bool MainCharacter::GetActualWeaponRecoilEnabled() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr && w->RecoilEnabled;
}
Vector3 MainCharacter::GetActualWeaponAimOffset() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->aimOffset : Vector3::zero;
}
Vector3 MainCharacter::GetActualWeaponAimRotation() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->aimRotation : Vector3::zero;
}
Transform* MainCharacter::GetActualWeaponLaunchZone() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->LaunchZone() : nullptr;
}
std::string MainCharacter::GetSelectedWeaponName() const {
    const GenericWeapon* w = GetActualWeapon();
    return w != nullptr ? w->weaponName : std::string();
}

namespace {
bool WeaponIs(const GenericWeapon* w, GenericWeapon::WeaponType type) {
    return w != nullptr && w->weaponType == type;
}
}  // namespace

bool MainCharacter::GetBasicGunSelected() const {
    return WeaponIs(GetActualWeapon(), GenericWeapon::WeaponType::basicGun);
}
bool MainCharacter::GetShotGunSelected() const {
    return WeaponIs(GetActualWeapon(), GenericWeapon::WeaponType::shotgun);
}
bool MainCharacter::GetRifleSelected() const {
    return WeaponIs(GetActualWeapon(), GenericWeapon::WeaponType::rifle);
}
bool MainCharacter::GetMachineGunSelected() const {
    return WeaponIs(GetActualWeapon(), GenericWeapon::WeaponType::machinegun);
}
bool MainCharacter::GetBazookaSelected() const {
    return WeaponIs(GetActualWeapon(), GenericWeapon::WeaponType::bazooka);
}
bool MainCharacter::GetGrenadeLauncherSelected() const {
    return WeaponIs(GetActualWeapon(), GenericWeapon::WeaponType::grenadeLauncher);
}
// An empty weapon list counts as holding no weapon.
bool MainCharacter::GetNoWeaponSelected() const {
    const GenericWeapon* w = GetActualWeapon();
    return w == nullptr || w->weaponType == GenericWeapon::WeaponType::noWeapon;
}
bool MainCharacter::GetActualWeaponIsAWeapon() const {
    return !GetNoWeaponSelected();
}

float MainCharacter::GetHideLeaveWeaponSpeed() const {
    return ThirdPersonCameraEnabled() ? kThirdPersonWeaponMoveSpeed : kWeaponMoveSpeed;
}

// Computer-driven characters do not react to the mouse; they fire through forceShootThisFrame.
bool MainCharacter::GetWeWantAction() const {
    return !AIEnabled() && Input::GetMouseButton(0);
}

// ---------------------------------------------------------------- weapons: selection, ammunition, reloads

void MainCharacter::UpdateWeaponSelection() {
    if (AIEnabled() || weaponList.empty() || !Input::HasAxis("Mouse ScrollWheel")) return;
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel == 0.0f) return;
    const int count = static_cast<int>(weaponList.size());
    // Adding the count keeps the remainder from going negative: with 5 weapons, stepping back from
    // 0 gives (0 - 1 + 5) % 5 = 4, and stepping on from 4 gives 0.
    selectedWeapon = (selectedWeapon + (wheel > 0.0f ? 1 : -1) + count) % count;
    timerBetweenWeaponChange = 0.0f;
    // The index changes at once, but the visible change waits: this flag sends the guard and
    // firing states through leaveWeapon, and takeWeapon swaps the models once the old weapon is
    // down.
    haveToGoToGuardState = true;
    combat::BasicFunctions::ShowBasicMessage(GetSelectedWeaponName() + " SELECTED!", kMessageTime);
}

void MainCharacter::SetSelectedWeapon(int weapon, int actualBullets) {
    if (weapon < 0 || weapon >= static_cast<int>(weaponList.size())) return;
    if (weapon != selectedWeapon) {
        // Skips the lowering that the mouse wheel goes through: the state goes straight to
        // takeWeapon, and the forced update refreshes the visible models within this call. The
        // fire request is cleared so that this extra update cannot act on it.
        selectedWeapon = weapon;
        weaponState = WeaponState::takeWeapon;
        fireRequest_ = false;
        UpdateWeaponStates(true);
    }
    // Applied even when the weapon was already selected, so the call can also be used just to set
    // its ammunition.
    if (GenericWeapon* w = GetActualWeapon()) w->ActualBullets = actualBullets;
}

void MainCharacter::TryToChangeWeapon() {
    if (weaponList.empty()) return;
    const int count = static_cast<int>(weaponList.size());
    const int start = selectedWeapon;
    bool found = false;
    // Walks forward and wraps: from index 2 of 3 it tries 0, then 1, then 2. Empty references are
    // passed over. If no weapon has ammunition the old index is restored, and the state change
    // below still lowers the weapon.
    for (int step = 0; step < 2 * count && !found; ++step) {
        selectedWeapon = (selectedWeapon + 1) % count;
        found = weaponList[static_cast<size_t>(selectedWeapon)] &&
                !weaponList[static_cast<size_t>(selectedWeapon)]->GetWeNeedAmmo();
    }
    if (!found) selectedWeapon = start;
    weaponState = WeaponState::leaveWeapon;
    haveToGoToGuardState = true;
}

void MainCharacter::UseAmmunition(const std::string& zone) {
    GenericWeapon* w = GetActualWeapon();
    if (w == nullptr) return;
    // Called once for a whole shot, after its projectiles have left. When the last round is spent,
    // TryToChangeWeapon changes both selectedWeapon and weaponState, so a firing state must not
    // overwrite weaponState after it has called a Fire method.
    w->DecreaseActualWeaponActualBullets(zone);
    if (w->GetWeNeedAmmo()) {
        TryToChangeWeapon();
        combat::BasicFunctions::ShowBasicMessage("YOU NEED AMMO!", kMessageTime);
    }
}

void MainCharacter::CheckOutOfAmmunition() {
    GenericWeapon* w = GetActualWeapon();
    if (w == nullptr || !w->GetWeNeedAmmo()) return;
    TryToChangeWeapon();
    combat::BasicFunctions::ShowBasicMessage("YOU NEED AMMO!", kMessageTime);
}

// Lowers by one frame's step and does not finish the movement, so a caller has to repeat it. The
// result tells whether the weapon is out of ammunition, not whether it is already down.
bool MainCharacter::HideWeaponIfWeNeedAmmo() {
    GenericWeapon* w = GetActualWeapon();
    if (w == nullptr || !w->GetWeNeedAmmo()) return false;
    LowerWeaponStep();
    return true;
}

// Reloads each weapon of that kind the character has. The message appears even if there is none.
void MainCharacter::ReloadWeaponsOfKind(GenericWeapon::WeaponType kind, const std::string& message) {
    for (const Ref<GenericWeapon>& w : weaponList)
        if (w && w->weaponType == kind) w->Reload();
    combat::BasicFunctions::ShowBasicMessage(message, kMessageTime);
}

void MainCharacter::ReloadAllWeapons() {
    GenericWeapon* current = GetActualWeapon();
    // Has to be read before the loop, which refills the weapon and so erases the answer.
    const bool wasEmpty = current != nullptr && current->GetWeNeedAmmo();
    for (const Ref<GenericWeapon>& w : weaponList)
        if (w) w->Reload();
    if (wasEmpty) {
        // An empty weapon has been lowered, so it is taken up again with its own clip stem; a
        // weapon that still had rounds keeps its current state.
        ChooseStemForWeapon();
        weaponState = WeaponState::takeWeapon;
    }
    combat::BasicFunctions::ShowBasicMessage("ALL WEAPONS REALOADED!", kMessageTime);
}
void MainCharacter::ReloadAKTypeWeapons() {
    ReloadWeaponsOfKind(GenericWeapon::WeaponType::rifle, "RIFLE TYPE REALOADED!");
}
void MainCharacter::ReloadBasicGunTypeWeapons() {
    ReloadWeaponsOfKind(GenericWeapon::WeaponType::basicGun, "BASIC GUN TYPE REALOADED!");
}
void MainCharacter::ReloadShotGunTypeWeapons() {
    ReloadWeaponsOfKind(GenericWeapon::WeaponType::shotgun, "SHOTGUN TYPE REALOADED!");
}
void MainCharacter::ReloadMachineGunTypeWeapons() {
    ReloadWeaponsOfKind(GenericWeapon::WeaponType::machinegun, "MACHINEGUN TYPE REALOADED!");
}
void MainCharacter::ReloadBazookaTypeWeapons() {
    ReloadWeaponsOfKind(GenericWeapon::WeaponType::bazooka, "BAZOOKA TYPE REALOADED!");
}
void MainCharacter::ReloadGrenadeLauncherTypeWeapons() {
    ReloadWeaponsOfKind(GenericWeapon::WeaponType::grenadeLauncher, "GRENADE LAUNCHER TYPE REALOADED!");
}
void MainCharacter::AddANewMisilToBazookaTypeWeapons() {
    for (const Ref<GenericWeapon>& w : weaponList)
        if (w && w->weaponType == GenericWeapon::WeaponType::bazooka) w->ReloadOne();
    combat::BasicFunctions::ShowBasicMessage("NEW MISIL REALOADED!", kMessageTime);
}

// ---------------------------------------------------------------- weapons: firing

bool MainCharacter::TakeFireRequest() {
    // A forced request lives for one frame: it is cleared here even if no shot follows.
    bool request = forceShootThisFrame;
    forceShootThisFrame = false;
    if (GetWeWantAction() && !deadState) {
        // Pulling the trigger on an empty weapon starts a change to one with ammunition. That sets
        // haveToGoToGuardState, which keeps this same request from firing the new weapon before it
        // has been raised.
        CheckOutOfAmmunition();
        // For the player the answer replaces the forced flag: holding the button fires only while
        // the camera is at rest, so not during the rise after a revival.
        request = GetCameraInZeroPosition();
    }
    return request && !deadState;
}

void MainCharacter::BeginShot() {
    // Shots are spaced from this moment; the firing states add frame time to the counter and
    // compare it with ShootMinTime.
    counterBetweenShoots = 0.0f;
    lastTimeShootCounter = kShotFlagTime;
    if (GenericWeapon* w = GetActualWeapon()) w->NewShoot(this);
    ShowLight(kShotLightTime);
}

void MainCharacter::FireBullets(const std::string& zone) {
    GenericWeapon* w = GetActualWeapon();
    if (w == nullptr) return;
    BeginShot();
    Transform* launch = w->LaunchZone();
    // Without a launch point the bullets take the direction of the character's body.
    const Quaternion rotation = launch != nullptr ? launch->rotation() : transform()->rotation();
    // The pool is used as a ring: in a pool of 10 with the index at 8, a shot of 4 pellets takes
    // 8, 9, 0 and 1. The entry used longest ago is taken again, whether or not its bullet has
    // finished.
    for (int i = 0; i < w->BulletsPerShoot && !phyBulletList.empty(); ++i) {
        if (GenericPhyBullet* bullet = phyBulletList[static_cast<size_t>(actualPhyBulletIndex)].get()) {
            // Woken before the launch call because pooled copies wait inactive.
            bullet->gameObject()->SetActive(true);
            bullet->ShootBullet(this, w, kBulletLife, w->Dispersion, rotation);
        } else {
            Debug::Log("NOTE -> phy bullet already destroyed -> actualPhyBulletIndex: " +
                       std::to_string(actualPhyBulletIndex));
        }
        // Advances for destroyed entries as well; otherwise one missing bullet would hold the
        // index in place for good.
        actualPhyBulletIndex = (actualPhyBulletIndex + 1) % static_cast<int>(phyBulletList.size());
    }
    // One call per shot, so a shotgun with 8 pellets does not report 8 uses.
    UseAmmunition(zone);
}

void MainCharacter::FireGrenades(const std::string& zone) {
    GenericWeapon* w = GetActualWeapon();
    if (w == nullptr) return;
    BeginShot();
    // The same ring scheme as for bullets, with its own list and index. The grenade is handed the
    // character and the weapon and no rotation.
    for (int i = 0; i < w->BulletsPerShoot && !phyGrenadeList.empty(); ++i) {
        if (GenericPhyGrenade* grenade = phyGrenadeList[static_cast<size_t>(actualPhyGrenadeIndex)].get()) {
            grenade->gameObject()->SetActive(true);
            grenade->LaunchGrenade(this, w);
        } else {
            Debug::Log("NOTE -> phy grenade already destroyed -> actualPhyGrenadeIndex: " +
                       std::to_string(actualPhyGrenadeIndex));
        }
        actualPhyGrenadeIndex = (actualPhyGrenadeIndex + 1) % static_cast<int>(phyGrenadeList.size());
    }
    UseAmmunition(zone);
}

void MainCharacter::FireMisil(const std::string& zone) {
    GenericWeapon* w = GetActualWeapon();
    if (w == nullptr) return;
    // Does not go through BeginShot: the missile light burns longer, and bazooka timing uses its
    // own two counters in place of counterBetweenShoots.
    lastTimeShootCounter = kShotFlagTime;
    w->NewShoot(this);
    for (const Ref<GameObject>& misilObject : misilList) {
        GenericPhyMisil* misil = misilObject ? misilObject->GetComponent<GenericPhyMisil>() : nullptr;
        // Unlike the rings for bullets and grenades, this takes the first missile that is not
        // working, so one in use is not pulled back. The loop stops after one launch.
        if (misil == nullptr || misil->GetIsWorking()) continue;
        misilObject->SetActive(true);
        ShowLight(kMisilLightTime);
        misil->ThrowMisil(this, w);
        break;
    }
    UseAmmunition(zone);
}

void MainCharacter::FireByKind(const std::string& zone) {
    if (GetGrenadeLauncherSelected())
        FireGrenades(zone);
    else
        FireBullets(zone);
}

// Both splines must be done. They are restarted and advanced together, and the rifle state uses
// their end as its pace between shots.
bool MainCharacter::RecoilEnded() {
    return splineForRecoilPosition.EndState() && splineForRecoilRotation.EndState();
}

void MainCharacter::RestartRecoil() {
    splineForRecoilPosition.Restart();
    splineForRecoilRotation.Restart();
}

// ---------------------------------------------------------------- weapons: the state machine

MainCharacter::WeaponState MainCharacter::GuardStateForWeapon() const {
    // Pistol, shotgun, rifle and grenade launcher share the rifle states and differ later through
    // FireByKind and their own settings. Only the machine gun and the bazooka have states of their
    // own.
    const GenericWeapon* w = GetActualWeapon();
    if (w == nullptr) return WeaponState::leaveWeapon;
    switch (w->weaponType) {
        case GenericWeapon::WeaponType::machinegun:
            return WeaponState::machinegun_guard;
        case GenericWeapon::WeaponType::bazooka:
            return WeaponState::bazooka_guard;
        case GenericWeapon::WeaponType::noWeapon:
            return WeaponState::leaveWeapon;
        default:
            return WeaponState::rifle_guard;
    }
}

void MainCharacter::ChooseStemForWeapon() {
    if (GetMachineGunSelected())
        actualAnimationName = kMachinegunStem;
    else if (GetBazookaSelected())
        actualAnimationName = kBazookaStem;
    else
        actualAnimationName = kRifleStem;
    actionSufix = kGuard;
}

void MainCharacter::LowerWeaponStep() {
    const float lowered = weaponBasePositionY + weaponOffsetPositionY;
    // The lower limit is the rest height plus weaponOffsetPositionY, which needs to be negative
    // for the weapon to sink. The clamp lets leaveWeapon recognise the limit with a plain
    // comparison. At rest height 0, offset -2 and a step of 0.3, a height of -1.9 becomes -2 and
    // not -2.2.
    WeaponPosition.y = std::max(WeaponPosition.y - GetHideLeaveWeaponSpeed() * Time::deltaTime(), lowered);
}

// Returns true in the frame in which the weapon reaches its rest height. An overshoot is cut back,
// so the weapon stands at the same height after each change.
bool MainCharacter::RaiseWeaponStep() {
    WeaponPosition.y += GetHideLeaveWeaponSpeed() * Time::deltaTime();
    if (WeaponPosition.y < weaponBasePositionY) return false;
    WeaponPosition.y = weaponBasePositionY;
    return true;
}

// The normal cycle is leaveWeapon, takeWeapon, a guard state, its shooting state and back to
// guard; a weapon change or an empty magazine leads to leaveWeapon again. Each call handles one
// state, and a state set here takes effect in the next call, while the clip and speed chosen are
// played at the end of this one.
void MainCharacter::UpdateWeaponStates(bool forced) {
    GenericWeapon* w = GetActualWeapon();
    if (w == nullptr) return;
    const float dt = Time::deltaTime();
    const bool empty = w->GetWeNeedAmmo();
    // A pending weapon change counts as releasing the trigger, which brings the shooting states
    // back to guard, where the change is carried out.
    const bool fire = fireRequest_ && !haveToGoToGuardState;
    float clipSpeed = 1.0f;
    auto stopClip = [this] {
        // The name is built from the current suffix, so Stop has to come before the suffix is set
        // back to guard; in the other order it would stop the guard clip and leave the shot
        // running.
        if (meshAnimation) meshAnimation->Stop(kWeaponClipPrefix + actualAnimationName + actionSufix);
        actionSufix = kGuard;
    };
    auto lowerAndLeave = [this] {
        LowerWeaponStep();
        weaponState = WeaponState::leaveWeapon;
    };
    auto setClip = [this](const char* stem, const char* suffix) {
        actualAnimationName = stem;
        actionSufix = suffix;
    };
    switch (weaponState) {
        case WeaponState::leaveWeapon:
            LowerWeaponStep();
            // Leaves this state only when the weapon is fully down and the camera is at rest. The
            // change flag is cleared at this point, with the old weapon lowered, and the new stem
            // follows from the selected weapon.
            if (WeaponPosition.y <= weaponBasePositionY + weaponOffsetPositionY &&
                GetCameraInZeroPosition()) {
                haveToGoToGuardState = false;
                ChooseStemForWeapon();
                weaponState = WeaponState::takeWeapon;
            }
            break;
        case WeaponState::takeWeapon:
            // The models are exchanged here, at the start of the rise, so the swap happens while
            // the weapon is low.
            EnableOrDisableRenderers();
            ChooseStemForWeapon();
            // The order of the test matters: for an empty weapon RaiseWeaponStep is not called at
            // all. It passes through its guard state straight back to leaveWeapon and so stays
            // down until it is reloaded or another one is chosen.
            if (empty || RaiseWeaponStep()) weaponState = GuardStateForWeapon();
            break;
        case WeaponState::rifle_guard:
            setClip(kRifleStem, kGuard);
            if (empty) {
                lowerAndLeave();
            } else if (haveToGoToGuardState) {
                weaponState = WeaponState::leaveWeapon;
            } else if (fireRequest_ && RecoilEnded()) {
                // The new state first: running dry while firing lowers the weapon at once.
                weaponState = WeaponState::RifleShoot;
                // The grenade launcher fires its first shot in the RifleShoot state in the
                // following frame; the other kinds fire right here.
                if (!GetGrenadeLauncherSelected()) FireBullets("rifle_guard");
            }
            break;
        case WeaponState::RifleShoot:
            setClip(kRifleStem, kShoot);
            clipSpeed = w->ShootSpeed;
            if (empty) {
                lowerAndLeave();
            } else if (!fire) {
                stopClip();
                weaponState = WeaponState::rifle_guard;
            } else {
                const bool ready = counterBetweenShoots >= w->ShootMinTime;
                // Weapons with recoil, and all computer-driven soldiers, wait for the recoil to
                // end before the next shot. The player also waits for the weapon clip to finish;
                // computer-driven soldiers do not. The grenade launcher goes by recoil alone and
                // ignores ShootMinTime.
                if (w->RecoilEnabled || AIEnabled()) {
                    if (RecoilEnded() && (AIEnabled() || !GetMeshAnimationPlaying())) {
                        if (ready || GetGrenadeLauncherSelected()) FireByKind("RifleShoot");
                        RestartRecoil();
                    }
                } else if (!GetMeshAnimationPlaying() && ready) {
                    FireByKind("RifleShoot");
                }
                // Added after the shot has reset the counter, so the time of the firing frame
                // already counts toward the next gap.
                counterBetweenShoots += dt;
            }
            break;
        case WeaponState::machinegun_guard:
            setClip(kMachinegunStem, kGuard);
            if (empty) {
                lowerAndLeave();
            } else if (haveToGoToGuardState) {
                weaponState = WeaponState::leaveWeapon;
            } else if (fireRequest_) {
                // Set before firing for the same reason as with the rifle: spending the last round
                // sets leaveWeapon, and a later assignment would undo it. The first round leaves
                // without any waiting time.
                weaponState = WeaponState::machinegun_shoot;
                FireByKind("machinegun_guard");
            }
            break;
        case WeaponState::machinegun_shoot:
            setClip(kMachinegunStem, kShoot);
            clipSpeed = w->ShootSpeed;
            if (empty) {
                lowerAndLeave();
            } else if (!fire) {
                stopClip();
                weaponState = WeaponState::machinegun_guard;
            } else {
                // With a ShootMinTime of 0.1 and 0.04 s frames the counter reads 0.04, 0.08 and
                // 0.12 in the frames after a shot, so sustained fire comes in every third frame,
                // 0.12 s apart.
                if (counterBetweenShoots >= w->ShootMinTime) FireByKind("machinegun_shoot");
                counterBetweenShoots += dt;
            }
            break;
        case WeaponState::bazooka_guard:
            setClip(kBazookaStem, kGuard);
            if (empty) {
                lowerAndLeave();
            } else if (haveToGoToGuardState) {
                weaponState = WeaponState::leaveWeapon;
            } else if (fireRequest_) {
                misilHasToBeShooted = true;
                counterBeforeShotingMisil = 0.0f;
                counterShootingBazooka = 0.0f;
                // The suffix is changed in the guard state already, so that the shooting clip
                // starts at the end of this call. In the next frame bazooka_shoot needs to find it
                // playing, or it goes back to guard without launching anything.
                actionSufix = kShoot;
                weaponState = WeaponState::bazooka_shoot;
            }
            break;
        case WeaponState::bazooka_shoot:
            setClip(kBazookaStem, kShoot);
            if (empty) LowerWeaponStep();
            // The shot lasts while its clip plays, at most 0.8 s. With 0.1 s frames the delay
            // counter reads 0, 0.1, 0.2, 0.3, 0.4, so the missile leaves in the fifth frame. The
            // flag makes sure one cycle launches no more than one missile.
            if (GetMeshAnimationPlaying(kBazookaShootClip) && counterShootingBazooka <= kBazookaClipWindow) {
                if (counterBeforeShotingMisil > kBazookaLaunchDelay && misilHasToBeShooted) {
                    misilHasToBeShooted = false;
                    FireMisil("bazooka_shoot");
                }
                counterBeforeShotingMisil += dt;
            } else {
                stopClip();
                weaponState = WeaponState::bazooka_guard;
            }
            // Until the launch the clip runs at normal speed, which keeps it in step with the
            // fixed delay; afterwards the weapon's own speed applies.
            if (!misilHasToBeShooted) clipSpeed = w->ShootSpeed;
            counterShootingBazooka += dt;
            break;
    }
    UpdateWeaponClip(forced, clipSpeed);
}

void MainCharacter::UpdateWeaponClip(bool forced, float clipSpeed) {
    std::string clip = kWeaponClipPrefix + actualAnimationName + actionSufix;
    if (forced) {
        EnableOrDisableRenderers();
    } else if (weaponBasePositionY - WeaponPosition.y > kWeaponAllDrop || !GetCameraInZeroPosition() ||
               (clip == kBazookaShootClip && !GetBazookaSelected()) || justEnabled) {
        clip = kWeaponAllClip;
        justEnabled = false;
    }
    // A name without a clip leaves the current animation untouched.
    if (!meshAnimation || meshAnimation->GetClip(clip) == nullptr) return;
    // Set in each call because the same clip may be wanted at a different speed, as in the two
    // halves of the bazooka shot.
    if (AnimationState* state = meshAnimation->GetState(clip)) state->SetSpeed(clipSpeed);
    meshAnimation->Play(clip);
    // The rifle guard pose never counts as a playing clip.
    meshAnimation->Stop(kRifleGuardClip);
}

// Works out the visibility of all weapon parts afresh from the selected weapon and the clip stem,
// so no record of the previous weapon is needed. The calls tolerate parts that the character does
// not have.
void MainCharacter::EnableOrDisableRenderers() {
    GenericWeapon* w = GetActualWeapon();
    const bool basicGun = GetBasicGunSelected();
    const bool shotGun = GetShotGunSelected();
    const bool pistolKind = basicGun || shotGun;
    SetActiveIfAny(MainMesh, !deadState && !GetNoWeaponSelected());
    // Third person goes by the selected weapon. First person goes by the clip stem, because the
    // arm models have to match the clip being played.
    if (ThirdPersonCameraEnabled()) {
        SetActiveIfAny(WeaponBase_Rifle, GetRifleSelected() || GetGrenadeLauncherSelected());
        SetActiveIfAny(WeaponBase_MachineGun, GetMachineGunSelected());
        SetActiveIfAny(WeaponBase_Bazooka, GetBazookaSelected());
    } else {
        // Pistol and shotgun also use the rifle stem, so they must be excluded here or the rifle
        // arms would show together with theirs.
        SetActiveIfAny(WeaponBase_Rifle, actualAnimationName == kRifleStem && !pistolKind);
        SetActiveIfAny(WeaponBase_MachineGun, actualAnimationName == kMachinegunStem);
        SetActiveIfAny(WeaponBase_Bazooka, actualAnimationName == kBazookaStem);
    }
    const bool rifleStem = ThirdPersonCameraEnabled() || actualAnimationName == kRifleStem;
    SetActiveIfAny(WeaponBase_BasicGun, rifleStem && basicGun);
    SetActiveIfAny(WeaponBase_ShotGun, rifleStem && shotGun);
    for (const Ref<GenericWeapon>& weapon : weaponList)
        if (weapon) weapon->gameObject()->SetActive(weapon.get() == w);
    SetActiveIfAny(Bullet, actualAnimationName == kRifleStem && !pistolKind && !ThirdPersonCameraEnabled());
    SetActiveIfAny(FlashOne, !pistolKind);
    if (MeshToTexturize) {
        if (auto* renderer = MeshToTexturize->GetComponent<Renderer>()) {
            // This is the shared material, so the texture changes on everything that uses it.
            if (Material* material = renderer->sharedMaterial())
                material->SetMainTexture(basicGun ? secondaryTexture.get() : mainTexture.get());
            // Reads the machine gun's active flag, so it must come after that flag has been set
            // above.
            renderer->SetEnabled(!IsActive(WeaponBase_MachineGun));
        }
    }
}

// ---------------------------------------------------------------- weapons: aim, sway, light, height

Camera* MainCharacter::FirstPersonCameraComponent() const {
    return FirstPersonCamera ? FirstPersonCamera->GetComponent<Camera>() : nullptr;
}

void MainCharacter::UpdateAim() {
    if (!AIM_ALLOWED) return;
    const float dt = Time::deltaTime();
    timeBetweenAims -= dt;
    Camera* camera = FirstPersonCameraComponent();
    const bool aiming = aimEnabled && !deadState;
    // Set from the stored rest position in each frame, so leaving the aim restores it and the
    // offset does not build up.
    if (PlayerAim)
        PlayerAim->SetLocalPosition(PlayerAimOriginalLocalPosition +
                                    (aiming ? GetActualWeaponAimOffset() : Vector3::zero));
    if (camera != nullptr) {
        if (aiming) {
            const float aimFov = GetSelectedWeaponFov();
            // Narrows the view by at most aimSpeed per second and stops at the weapon's value:
            // from 60 to 40 at a speed of 100 and 0.1 s frames it goes 50, then 40. A view that is
            // already narrower is left alone.
            if (camera->fieldOfView > aimFov)
                camera->fieldOfView = std::max(camera->fieldOfView - aimSpeed * dt, aimFov);
        } else {
            camera->fieldOfView += aimSpeed * dt;
            if (camera->fieldOfView >= defaultFov) camera->fieldOfView = defaultFov;
        }
    }
    if (depthOfFieldScatter) depthOfFieldScatter->SetEnabled(aiming);
}

void MainCharacter::UpdateWeaponSway() {
    const float dt = Time::deltaTime();
    if (!AIEnabled() && enableManualJoystickToMoveCharacter) {
        if (auto* joystick = ::ZORNewJoystick::Singleton.get()) {
            const Vector2 input = joystick->JoystickInput;
            // The joystick pushes the target to a fixed angle whatever its deflection, and an axis
            // at exactly zero leaves the target to die away by itself.
            if (input.x < 0.0f) mainMeshTargetRotation.y = -kSwayYaw;
            if (input.x > 0.0f) mainMeshTargetRotation.y = kSwayYaw;
            if (input.y > 0.0f) mainMeshTargetRotation.x = kSwayPitch;
            if (input.y < 0.0f) mainMeshTargetRotation.x = -kSwayPitch;
        }
    }
    // The target decays toward zero while the mesh angle follows the target, which softens both
    // the start and the end of the sway. In a 0.02 s frame the factor is 0.18: a target of 5
    // becomes 4.1, and an angle of 0 becomes about 0.74.
    mainMeshTargetRotation = Vector3::Lerp(mainMeshTargetRotation, Vector3::zero, kSwayEase * dt);
    mainMeshActualRotation = Vector3::Lerp(mainMeshActualRotation, mainMeshTargetRotation, kSwayEase * dt);
    if (MainMesh) {
        Transform* mesh = MainMesh->transform();
        // Back to the rest rotation first, since Rotate adds to what is there and would otherwise
        // turn the weapon further in each frame.
        mesh->SetLocalRotation(mainMeshBaseRotation);
        // After a change of aim the mesh keeps its rest rotation until the timer has run out. Then
        // aiming sets the weapon's own angle outright, while the normal pose adds sway and recoil
        // to the rest rotation.
        if (timeBeforeChangeAim <= 0.0f && GetCameraInZeroPosition()) {
            if (aimEnabled)
                mesh->SetLocalRotation(Quaternion::Euler(GetActualWeaponAimRotation()));
            else
                mesh->Rotate(mainMeshActualRotation + splineForRecoilRotation.GetActualPoint());
        }
    }
    if (actualZORFirstPersonController) actualZORFirstPersonController->m_UseFovKick = false;
    timeBeforeChangeAim -= dt;
}

void MainCharacter::UpdateMuzzleLight() {
    Light* light = WeapongLight.get();
    if (light == nullptr) return;
    if (Transform* launch = GetActualWeaponLaunchZone();
        launch != nullptr && light->transform()->parent() != launch) {
        light->transform()->SetParent(launch, false);
        light->transform()->SetLocalPosition(Vector3::zero);
    }
    light->shadows = weapongLightShadowsEnabled ? LightShadows::Hard : LightShadows::None;
    light->intensity = weaponLightIntensityMultiplier * baseWeapongLightIntensity;
    // Switched before the counter is reduced, so a flash is visible for at least one frame even
    // when the frame is longer than the flash time: 0.05 left in a 0.1 s frame still lights up
    // once.
    light->SetEnabled(lightShowingCounter > 0.0f);
    lightShowingCounter = std::max(lightShowingCounter - Time::deltaTime(), 0.0f);
}

void MainCharacter::UpdateWeaponHeight() {
    // The raising and lowering done by the state machine becomes visible through this step. It is
    // left out in third person, where the mesh keeps its placement.
    if (ThirdPersonCameraEnabled() || !MainMesh) return;
    MainMesh->transform()->SetLocalPosition(WeaponPosition + splineForRecoilPosition.GetActualPoint());
}

// ---------------------------------------------------------------- computer-driven soldiers

void MainCharacter::SetUpAI() {
    if (!AIEnabled()) return;
    // A computer-driven soldier does not need a view of its own, so its camera object is switched
    // off.
    SetActiveIfAny(FirstPersonCamera, false);
    // Switched off before the agent is added, because an agent and an obstacle active on the same
    // object disturb each other.
    if (auto* obstacle = GetComponent<NavMeshObstacle>()) obstacle->SetEnabled(false);
    NavMeshAgent* agent = gameObject()->AddComponent<NavMeshAgent>();
    agent->stoppingDistance = AIStoppingDistance;
    agent->baseOffset = AIBaseOffset;
    AIAgent = agent;
}

// Finds the nearest living, active character of the opposite side. There are just two sides, enemy
// and everyone else, so partners and the player are equal prey for an enemy. At equal distance the
// one entered first in the list wins.
MainCharacter* MainCharacter::ChooseAITarget() const {
    const bool iAmEnemy = AIType == cAIType::enemy;
    MainCharacter* best = nullptr;
    // The starting value doubles as the search limit: an enemy ignores targets at 9999 or more,
    // while the other side has no limit.
    float bestDistance = iAmEnemy ? kAITargetRange : Mathf::Infinity;
    for (const Ref<MainCharacter>& other : MainCharacterList) {
        if (!other || other.get() == this || !other->gameObject()->activeInHierarchy() || other->deadState)
            continue;
        const bool otherIsEnemy = other->AIType == cAIType::enemy;
        if (otherIsEnemy == iAmEnemy) continue;
        const float distance = Vector3::Distance(other->transform()->position(), transform()->position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = other.get();
        }
    }
    return best;
}

void MainCharacter::UpdateAIBehaviour() {
    if (!AIEnabled()) return;
    NavMeshAgent* agent = AIAgent.get();
    if (deadState) {
        // A body model switches the agent off at death; without one the soldier must still hold still.
        AIMode = cAIMode::quiet;
        if (agent != nullptr && agent->isActiveAndEnabled()) agent->Stop();
        return;
    }
    if (agent == nullptr || !agent->isActiveAndEnabled()) return;
    actualAITarget = nullptr;
    MainCharacter* target = ChooseAITarget();
    if (target == nullptr) {
        // The agent is stopped once, on the change to quiet, and not again in each idle frame.
        if (AIMode != cAIMode::quiet) {
            AIMode = cAIMode::quiet;
            agent->Stop();
        }
        return;
    }
    actualAITarget = target->transform();
    const Vector3 self = transform()->position();
    Vector3 targetPoint = target->transform()->position();
    // The target is brought to the soldier's own height, so distances are horizontal and the
    // soldier does not lean when turning toward someone above or below.
    targetPoint.y = self.y;
    const float distance = Vector3::Distance(self, targetPoint);
    // Attacking has no matching way out by distance: a target that moves beyond detection range is
    // still pursued until it is gone or the soldier becomes scared. The life test comes second so
    // that low life overrides attacking.
    if (distance < AIDistanceToDetectUs) AIMode = cAIMode::attacking;
    if (life <= AILifeToBecomeScared) AIMode = cAIMode::scared;
    if (AIMode == cAIMode::attacking) {
        // Measured against the direction from the target to the soldier, so looking straight at
        // the target gives 180 and not 0. A window of 170 to 181 in targetAngles therefore means
        // within 10 degrees of the target; the upper limit must lie above 180 to include a perfect
        // aim.
        const float angle = Vector3::Angle(transform()->forward(), self - targetPoint);
        if (distance < AIDistanceToShootUs && angle > targetAngles.x && angle < targetAngles.y)
            forceShootThisFrame = true;
        // Three bands of distance: with a run distance of 20 and a stopping distance of 5, the
        // soldier runs at 25, walks at 10 and stands at 5.3, because 5.3 - 0.5 is below 5.
        if (distance >= AIDistanceToRun) {
            agent->speed = AIRunningSpeed;
        } else if (distance - kAIStopMargin >= AIStoppingDistance) {
            agent->speed = AIWalkingSpeed;
        } else {
            agent->speed = 0.0f;
            agent->SetVelocity(Vector3::zero);
            agent->ResetPath();
        }
        agent->SetDestination(targetPoint);
        // The agent must not turn the body here, since the code below turns it toward the target
        // even while it stands.
        agent->updateRotation = false;
        agent->Resume();
        const Vector3 toTarget = targetPoint - self;
        // A target at the same spot gives no direction to look in, so the rotation stays as it is.
        if (toTarget.sqrMagnitude() > 0.0f)
            transform()->SetRotation(Quaternion::Slerp(transform()->rotation(),
                                                       Quaternion::LookRotation(toTarget),
                                                       AIRotationSpeed * Time::deltaTime()));
    } else if (AIMode == cAIMode::scared) {
        agent->speed = AIRunningSpeed;
        // The flight goes to a point 100 units from the target on the soldier's side: with the
        // target at 0 and the soldier at 10 on one axis, it heads for 100. The agent turns the
        // body this time, so that the soldier faces the way it runs.
        agent->SetDestination(targetPoint + (self - targetPoint).normalized() * kAIFleeDistance);
        agent->updateRotation = true;
        agent->Resume();
    }
}

// ---------------------------------------------------------------- third-person body

void MainCharacter::SetUpBody() {
    // Both names get a valid start value before the early return, so they are usable for
    // characters without a third-person body too.
    downPartAnimationName = ANIMATION_IDLE_NORMAL;
    upPartAnimationName = ANIMATION_IDLE_NORMAL;
    ThirdPersonCharacter = BasicFunctions::GetTransformInChildsByName(transform(), "ThirdPersonCharacter");
    if (!ThirdPersonCharacter) return;
    ThirdPersonCharacterModel =
        BasicFunctions::GetTransformInChildsByName(ThirdPersonCharacter.get(), "Model");
    GameObject* body = ThirdPersonCharacter->gameObject();
    // Added only if missing, so a model that brings its own receiver does not get two.
    if (body->GetComponent<::AnimatedModelEventReceiver>() == nullptr)
        body->AddComponent<::AnimatedModelEventReceiver>();
    thirdPersonAnimator = body->GetComponent<Animator>();
    // The bones stay under the animator's control until UpdateBody activates them at death.
    BasicFunctions::DeactivateChildsRigidBody(ThirdPersonCharacter.get());
}

void MainCharacter::SetAnimationNameByLayer(int layer, const std::string& name) {
    if (layer == kLowerBody) downPartAnimationName = name;
    if (layer == kUpperBody) upPartAnimationName = name;
}

bool MainCharacter::GetMovingStrafeLeft() const {
    return actualZORFirstPersonController && actualZORFirstPersonController->LastMovementVector().x < 0.0f;
}
bool MainCharacter::GetMovingStrafeRight() const {
    return actualZORFirstPersonController && actualZORFirstPersonController->LastMovementVector().x > 0.0f;
}
bool MainCharacter::GetMovingBackward() const {
    return actualZORFirstPersonController && actualZORFirstPersonController->LastMovementVector().y < 0.0f;
}

namespace {
float HorizontalSpeed(const NavMeshAgent* agent) {
    // Vertical movement is removed, so going up or down alone does not count as walking.
    if (agent == nullptr) return 0.0f;
    Vector3 v = agent->velocity();
    v.y = 0.0f;
    return v.magnitude();
}
}  // namespace

bool MainCharacter::GetMovingForward() const {
    // The margin lets the walk clip start before full speed is reached: at a walking speed of 2 it
    // starts at 1.5. Walking speeds of 0.5 or less would make a standing soldier count as walking.
    // If the speed is too low, the controller's input still decides.
    if (AIEnabled() && HorizontalSpeed(AIAgent.get()) >= AIWalkingSpeed - kAnimatorSpeedMargin) return true;
    return actualZORFirstPersonController && actualZORFirstPersonController->LastMovementVector().y > 0.0f;
}

bool MainCharacter::GetRunning() const {
    if (AIEnabled() && HorizontalSpeed(AIAgent.get()) >= AIRunningSpeed - kAnimatorSpeedMargin) return true;
    return actualZORFirstPersonController &&
           actualZORFirstPersonController->LastMovementVector().y >= kRunInput;
}

void MainCharacter::UpdateBody() {
    if (!ThirdPersonCharacter) return;
    Animator* animator = thirdPersonAnimator.get();
    // The animator is switched off before the bones are released, because it would otherwise keep
    // writing the pose over the physics. The return keeps the rest of the method from switching it
    // on again.
    if (deadState) {
        if (AIAgent) AIAgent->SetEnabled(false);
        if (animator != nullptr) animator->SetEnabled(false);
        if (actualZORFirstPersonController) actualZORFirstPersonController->SetEnabled(false);
        if (actualCharacterController) actualCharacterController->SetEnabled(false);
        SetActiveIfAny(CharacterRigidBody, false);
        BasicFunctions::ActivateChildsRigidBody(ThirdPersonCharacter.get());
        UpdateCullingGuard();
        return;
    }
    ThirdPersonCharacter->gameObject()->SetActive(true);
    std::string lower = ANIMATION_IDLE_NORMAL;
    std::string upper = ANIMATION_IDLE_NORMAL;
    // Later assignments win: running or walking forward replaces a sidestep, and walking backward
    // replaces both. Further down, jumping and then falling override all of these.
    if (GetMovingStrafeLeft()) lower = ANIMATION_WALKING_LEFT_NORMAL;
    if (GetMovingStrafeRight()) lower = ANIMATION_WALKING_RIGHT_NORMAL;
    if (GetRunning())
        lower = ANIMATION_RUNNING_FORWARD_NORMAL;
    else if (GetMovingForward())
        lower = ANIMATION_WALKING_FORWARD_NORMAL;
    if (GetMovingBackward()) lower = ANIMATION_WALKING_BACKWARD_NORMAL;
    // The upper body shows the weapon, independently of the legs. Shotgun, machine gun and grenade
    // launcher fall into the last branch and use the rifle pose.
    if (GetBasicGunSelected())
        upper = ANIMATION_PISTOL_ARMED;
    else if (GetBazookaSelected())
        upper = ANIMATION_BAZOOKA_ARMED;
    else if (GetNoWeaponSelected())
        upper = GetRunning() ? ANIMATION_RUNNING_FORWARD_NORMAL : ANIMATION_IDLE_NORMAL;
    else
        upper = ANIMATION_RIFLE_ARMED;
    if (animator != nullptr) {
        // The clips must not move the character; its position comes from the controller or the
        // navigation agent.
        animator->applyRootMotion = false;
        animator->SetEnabled(true);
    }
    UpdateCullingGuard();
    if (receivingShoot) upper = ANIMATION_RECEIVING_HIT;
    if (actualZORFirstPersonController && actualZORFirstPersonController->IsJumping())
        lower = ANIMATION_FALLING;
    // Placed after the hit pose so that an attack replaces it; falling replaces both. An index
    // outside the three attacks leaves the chosen pose alone.
    if (doingAnAttack) {
        const std::string* attacks[] = {&ANIMATION_ATTACK_1, &ANIMATION_ATTACK_2, &ANIMATION_ATTACK_3};
        if (strikeAnimationIndex >= 0 && strikeAnimationIndex < 3) upper = *attacks[strikeAnimationIndex];
    }
    if (GetFalling()) lower = upper = ANIMATION_FALLING;
    SetAnimationNameByLayer(kLowerBody, lower);
    SetAnimationNameByLayer(kUpperBody, upper);
    if (animator == nullptr) return;
    animator->speed = animationSpeed;
    // While the legs are still blending no new clip is requested, since that would restart the
    // blend in each frame. A change of movement waits until the blend is done. When the wanted
    // clip is already current, it simply runs on.
    if (!animator->IsInTransition(kLowerBody)) {
        if (alwaysPlayAnimations)
            animator->Play(downPartAnimationName, kLowerBody);
        else if (!animator->GetCurrentAnimatorStateInfo(kLowerBody).IsName(downPartAnimationName))
            animator->CrossFade(downPartAnimationName, transitionDuration, kLowerBody, normalizedTime);
    }
    // Only the hit or attack clip itself ends the hit or attack: a looping pose that has run for a while
    // must not cut a fresh hit off before it shows.
    const AnimatorStateInfo upperState = animator->GetCurrentAnimatorStateInfo(kUpperBody);
    if (upperState.IsName(upPartAnimationName) && upperState.normalizedTime > kLayerClipDone) {
        doingAnAttack = false;
        receivingShoot = false;
    }
    animator->Play(upPartAnimationName, kUpperBody);
}

// Needs both the model and the animator and does nothing without them. For a dead character off
// screen, the counter of 1 allows a single frame of full animation; the next call then takes the
// other branch and refills it, so the mode alternates from frame to frame.
void MainCharacter::UpdateCullingGuard() {
    Animator* animator = thirdPersonAnimator.get();
    if (!actorAlwaysVissibleRenderer || !ThirdPersonCharacterModel || animator == nullptr) return;
    auto* renderer = ThirdPersonCharacterModel->gameObject()->GetComponent<Renderer>();
    if (deadState && renderer != nullptr && !renderer->isVisible() && cullingProtectionCounter > 0) {
        --cullingProtectionCounter;
        animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
    } else {
        cullingProtectionCounter = 1;
        animator->cullingMode = AnimatorCullingMode::CullCompletely;
    }
}

// Runs after the animator has posed the bones in this frame, so the twist is added to the finished
// pose; done in the normal update it would be overwritten.
void MainCharacter::LateUpdate() {
    TwistSpine();
}

void MainCharacter::TwistSpine() {
    // Dead characters are left out because the ragdoll then moves the bones, and computer-driven
    // ones because their pitch does not come from a view.
    if (!ThirdPersonCharacter || AIEnabled() || deadState || !MainSpine || !actualZORFirstPersonController)
        return;
    const float pitch = actualZORFirstPersonController->GetMouseLook().CameraRotation().x;
    // The correction depends on the clip the legs are playing. Moving backward is tested first and
    // sideways before running, so a diagonal run gets the sideways value.
    float fix = spineFixForForward;
    if (GetMovingBackward())
        fix = spineFixForForward;
    else if (GetMovingStrafeLeft() || GetMovingStrafeRight())
        fix = spineFixForLateral;
    else if (GetRunning())
        fix = spineFixForRunning;
    // The correction goes into this copy while the field keeps the plain negative pitch: at a
    // pitch of 20 and a correction of 5 the field holds -20 and the bone turns by -15. The two
    // other axes keep the values set in the field.
    Vector3 twist = MainSpineRotation;
    switch (MainSpineRotationType) {
        case cMainSpineRotationType::X:
            MainSpineRotation.x = -pitch;
            twist.x = -pitch + fix;
            break;
        case cMainSpineRotationType::Y:
            MainSpineRotation.y = -pitch;
            twist.y = -pitch + fix;
            break;
        case cMainSpineRotationType::Z:
            MainSpineRotation.z = -pitch;
            twist.z = -pitch + fix;
            break;
    }
    // A relative turn, which depends on the animator setting the bone afresh in each frame;
    // without that the twist would add up.
    MainSpine->Rotate(twist);
}
