/*
 * Drives a non-player character: it watches, patrols, follows or hunts, looks and listens for
 * targets, and attacks. OnEnable resets the state; delayspawn then waits a second, enables the
 * navigation agent and lets SpawnNPC start one behaviour loop, Hunt, Patrol or StandWatch. That
 * loop awaits AttackTarget while there is something to fight, and so pauses until the fight ends.
 * Beside it the lifebar loop ticks speeds, level of detail and removal. The loops share target,
 * targetVisible, the heard flags, timeout and attackFinished; while attackFinished is false,
 * TravelToPoint refuses to move.
 */
#include "game/npc/AI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/StoreKeys.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/NPCAttack.h"
#include "game/npc/NPCRegistry.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/WaypointGroup.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(AI, Behaviour) {
    FIELDS(playerObj, fps, FPSWalker, playerTransform, cameraobj, cameracamera, cameraTransform,
           PlayerWeaponsComponent, WeaponBehaviorComponent, NPCRegistryComponent, NPCAttackComponent,
           CharacterDamageComponent, NPCSpawnerComponent, TargetAIComponent, agent, colliders, myTransform,
           AnimationComponent, AnimatorComponent, objectWithAnims, useStateAnimator, vocalFx, footstepsFx,
           lifebarobj, lifebarobjfisnish, lifebarfinish, heightbar, disablelifebar, objective, targetobj,
           targetobjective, swatobjgun, swatgunpoint, swatskin, beam, vehiclecarcollider, locationdamagecoll,
           zombie, zombienormal, dogzombie, dog, tyrant, tyrantbool, infernal, watcher, fighter, fighterbool,
           horror, katana, defensezombie, soldier, swat, swatarmor, vehicle, vehiclecar, carcopnormal,
           helicopter, ordercar, ordercararmor, golfcar, robot, alien, granny, brian, factionNum,
           ignoreFriendlyFire, playerAttacked, damaged, huntPlayer, followPlayer, followOnUse, leadPlayer,
           orderedMove, commandedTime, talkedTime, jokeCount, followed, waypointGroup, curWayPoint,
           firstWaypoint, walkOnPatrol, patrolOnce, countBackwards, standWatch, runSpeed, walkSpeed, speedAmt,
           lastRunTime, pickNextDestDist, startPosition, upVec, walkAnimSpeed, runAnimSpeed, shootAnimSpeed,
           turning, cancelRotate, initsearch, speedactive, shootRange, attackRange, attackRangeAmt,
           listenRange, sneakRangeMod, shootAngle, delayShootTime, shotDuration, randShotDelay, eyeHeight,
           attackTime, attackFinished, attackedTime, spawnTime, timeout, targetDistance100, target,
           targetVisible, targetPos, targetDistance, targetDirection, targetEyeHeight,
           lastVisibleTargetPosition, pursueTarget, heardPlayer, heardTarget, sightBlocked, playerIsBehind,
           searchMask, vocalVol, stayFx1, stayFx2, followFx1, followFx2, moveToFx1, moveToFx2, jokeFx,
           jokeFx2, jokeActivate, jokePlaying, tauntSnds, alertSnds, cancelAttackTaunt, lastTauntTime,
           tauntDelay, tauntChance, alertVol, alertTaunt, footSteps, footStepVol, walkStepTime, stepInterval,
           spawned, collisionState, nearplayer, initrange, checkvelocitycar, initfoot, gotobool, changenight,
           crawl, up, shootlong, TargetCharacterDamageComponent, weaponObj, animSpeed, recycleNpcObjOnDeath,
           randomSpawnChance, idleYaw, movingYaw, yawAmt, playerFollow, runStepTime, stepTime, tauntVol,
           lastVisibleTime, targetRadius, damagedState, lastDamageTime, newspaper, swatgun, drawDebugGizmos);
    METHODS(delayspawn, SpawnNPC, lifebar, PlayFootSteps, delaywater, SetSpeed, delayappearswat, CanSeeTarget,
            StandWatch, AttackTarget, Shoot, Shoot2, Shoot3, SearchTarget, CommandNPC, ChangeFaction,
            shoottaxi, Patrol);
}

namespace {

constexpr int kSearchMask = 1059841;  // layers 0, 10, 11, 13 and 20
constexpr int kCharacterLayer = 13;
constexpr int kShootingPartLayer = 18;
constexpr int kTyrantPartChild = 3;
constexpr float kHelicopterBarHeight = 30.0f;
constexpr float kBarHeight = -0.25f;
constexpr float kAgentAcceleration = 60.0f;
constexpr int kGrannyCap = 5;

constexpr float kSpawnDelay = 1.0f;
// Half a tick: the lifebar loop waits this long twice, so a full round takes about 0.2 s.
constexpr float kTickHalf = 0.1f;
constexpr float kNearBand = 100.0f;
constexpr float kDetailBand = 50.0f;
constexpr float kNearFootSpeed = 2.0f;
constexpr float kNearVehicleSpeed = 5.0f;
constexpr float kTaxiChaseSpeed = 35.0f;
constexpr float kTaxiChaseSpeedHot = 40.0f;
constexpr float kCarChaseSpeed = 20.0f;
constexpr float kCarChaseSpeedHot = 25.0f;
constexpr float kFarSpeed = 45.0f;
constexpr float kHotPolice = 0.5f;
constexpr float kHoverLow = 2.0f;
constexpr float kHoverHigh = 5.0f;
constexpr float kHoverStep = 0.09f;
constexpr float kCharacterEyeHeight = 0.5f;
constexpr float kAirEyeHeight = 25.0f;
constexpr float kMarkerFacing = 18.0f;
constexpr float kMarkerShow = 19.0f;
constexpr float kMarkerHide = 20.0f;
constexpr float kCarShootRangeChasing = 7.0f;
constexpr float kCarShootRangeOnFoot = 20.0f;
constexpr float kCarStoppingOnFoot = 20.0f;

constexpr float kFootstepStart = 5.0f;
constexpr float kFootstepFarWait = 5.0f;
constexpr float kFootstepNearWait = 1.0f;
constexpr float kWaterRetreatWait = 5.0f;
constexpr float kVehicleSpeedDelay = 1.0f;
constexpr float kSpeedDelay = 0.1f;
constexpr float kSwatAppearDelay = 2.0f;

constexpr float kDropGrace = 2.5f;
constexpr float kShotHeardFor = 2.0f;
constexpr float kAlertFor = 6.0f;
constexpr float kLeaning = 0.1f;
constexpr float kLeanNear = 2.0f;
constexpr float kBehindDot = -0.45f;
constexpr float kPlayerCastRadius = 0.35f;
constexpr float kLeanCastRadius = 0.1f;
constexpr int kSeeCountCap = 100;
constexpr int kSeeCountDrop = 10;
constexpr float kHurtRangeFactor = 6.0f;

constexpr float kWatchLook = 1.0f;
constexpr float kPass = 0.3f;
constexpr float kFirstFollowWait = 1.0f;
constexpr float kFollowWait = 5.0f;
constexpr float kRunHold = 2.0f;
constexpr float kCloseBand = 25.0f;
constexpr float kFarChase = 50.0f;
constexpr float kVehiclePreWait = 0.5f;
constexpr float kPreWait = 2.0f;
constexpr float kChaseFarWait = 2.0f;
constexpr float kChaseWait = 1.0f;
constexpr float kCarFollowDistance = 24.0f;
constexpr float kTurnTime = 2.0f;
constexpr float kAttackTurnSpeed = 20.0f;
constexpr float kCarTurnSpeedChasing = 15.0f;
constexpr float kCarTurnSpeed = 10.0f;
constexpr float kCommandTurnSpeed = 10.0f;
constexpr float kMeleeReach = 6.0f;
constexpr float kVehicleReach = 25.0f;
constexpr float kDrivingReach = 50.0f;
constexpr float kLongShotMin = 15.0f;
constexpr float kLongShotMax = 25.0f;
constexpr float kLongShotRange = 15.0f;
constexpr float kMeleeRange = 3.5f;
constexpr float kAttackCooldown = 2.0f;
constexpr float kShotRandomSpread = 0.75f;
constexpr float kLongShotClipSpeed = 2.0f;
constexpr float kVehicleShotTime = 1.0f;
constexpr float kCloseShotTime = 2.0f;
constexpr float kTurnStep = 0.1f;
constexpr float kCommandDebounce = 0.5f;
constexpr float kJokeWindow = 0.5f;
constexpr int kTauntDelayMin = 10;
constexpr int kTauntDelayEnd = 30;  // exclusive: 10 to 29 whole seconds

const char* const kOffMeshMessage =
    "<color=red>NPC can't find Navmesh:</color> Please bake Navmesh for this scene or reposition NPC closer "
    "to navmesh.";

// In slow motion the pitch equals the time scale, 0.5 at half speed; otherwise it varies a little,
// so that repeated clips do not sound identical.
float VoicePitch() {
    const float scale = Time::timeScale();
    return scale < 1.0f ? scale : Random::Range(0.94f, 1.0f);
}

void Show(GameObject* go, bool visible) {
    if (go) go->SetActive(visible);
}

// Null when the transform is missing or has too few children. The lower bound is not tested, so
// the index must not be negative.
GameObject* ChildObject(Transform* t, int index) {
    return t && index < t->childCount() ? t->GetChild(index)->gameObject() : nullptr;
}

// Drops the height, so that turns and angles are measured on the ground plane.
Vector3 Flat(const Vector3& v) {
    return Vector3(v.x, 0.0f, v.z);
}

}  // namespace

// ---- set-up ----

void AI::Awake() {
    myTransform = transform();
    agent = GetComponent<NavMeshAgent>();
    LinkPlayer();
    NPCAttackComponent = GetComponent<NPCAttack>();
    CharacterDamageComponent = GetComponent<CharacterDamage>();
    // Steps and voice get a source each, because both set the pitch and one would otherwise bend
    // the other's running clip.
    footstepsFx = gameObject()->AddComponent<AudioSource>();
    vocalFx = gameObject()->AddComponent<AudioSource>();
    // The flag also takes in colliders on inactive children; IgnorePlayerCollisionOnce goes
    // through this list later.
    std::vector<Collider*> found = GetComponentsInChildren<Collider>(true);
    colliders.assign(found.begin(), found.end());
    if (!objectWithAnims) objectWithAnims = transform();
    searchMask = LayerMask(kSearchMask);
    if (!golfcar) SetUpAnimation();
    SetUpLifeBar();
    heightbar = helicopter ? kHelicopterBarHeight : kBarHeight;
}

// Reaches the player through the main camera's CameraControl. References to the player, FPSPlayer
// and the walker that are already set are kept. RegisterSelf calls this again while no registry is
// known, so it has to bear repeated calls and a scene that has no camera or player yet.
void AI::LinkPlayer() {
    GameObject* cam = GameObject::Find("Main Camera");
    CameraControl* control = cam ? cam->GetComponent<CameraControl>() : nullptr;
    if (!playerObj && control) playerObj = control->playerObj;
    if (cam) {
        cameraobj = cam;
        cameracamera = cam->GetComponent<Camera>();
        cameraTransform = cam->transform();
    }
    if (playerObj) {
        playerTransform = playerObj->transform();
        if (!fps) fps = playerObj->GetComponent<FPSPlayer>();
        if (!FPSWalker) FPSWalker = playerObj->GetComponent<FPSRigidBodyWalker>();
    }
    if (!PlayerWeaponsComponent && control && control->weaponObj)
        PlayerWeaponsComponent = control->weaponObj->GetComponentInChildren<PlayerWeapons>(true);
    if (fps && fps->NPCRegistryComponent) NPCRegistryComponent = fps->NPCRegistryComponent;
}

// A character uses either the state animator or named clips. With the state animator this returns
// early, and the clip set-up below is skipped.
void AI::SetUpAnimation() {
    if (useStateAnimator) {
        AnimatorComponent = objectWithAnims->GetComponent<Animator>();
        return;
    }
    AnimationComponent = objectWithAnims->GetComponent<Animation>();
    Animation* anim = AnimationComponent;
    if (!anim) return;
    // Looping is set first, so that the play-once mode of the shoot clip is the last setting
    // applied to it.
    anim->SetWrapMode(WrapMode::Loop);
    if (AnimationState* shoot = anim->GetState("shoot")) shoot->SetWrapMode(WrapMode::Once);
    // Layer -1 lies below the default layer, so an attack clip shows over idle, walk and run.
    for (const char* name : {"idle", "walk", "run"})
        if (AnimationState* s = anim->GetState(name)) s->SetLayer(-1);
    if (AnimationState* s = anim->GetState("walk")) s->SetSpeed(walkAnimSpeed);
    if (AnimationState* s = anim->GetState("shoot")) s->SetSpeed(shootAnimSpeed);
    if (AnimationState* s = anim->GetState("run")) s->SetSpeed(runAnimSpeed);
}

// Relies on the order of the children: without a preset object the bar is child 1 of the
// character. The bar's second child is moved under its first, so that PlaceLifeBar has to move one
// object.
void AI::SetUpLifeBar() {
    if (!lifebarobj) lifebarobj = ChildObject(transform(), 1);
    if (!lifebarobj) return;
    Transform* bar = lifebarobj->transform();
    if (bar->childCount() > 1) bar->GetChild(1)->SetParent(bar->GetChild(0), true);
    if (bar->childCount() == 0) return;
    lifebarobjfisnish = bar->GetChild(0)->gameObject();
    if (GameObject* fill = ChildObject(lifebarobjfisnish->transform(), 0))
        lifebarfinish = fill->GetComponent<Image>();
}

// Makes the source fully positional, with a linear fade that reaches silence at 50 units.
void AI::SetUpAudio(AudioSource* source, float volume) const {
    if (!source) return;
    source->spatialBlend = 1.0f;
    source->volume = volume;
    source->pitch = 1.0f;
    source->dopplerLevel = 0.0f;
    source->bypassEffects = true;
    source->bypassListenerEffects = true;
    source->bypassReverbZones = true;
    source->maxDistance = 50.0f;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->playOnAwake = false;
}

void AI::OnEnable() {
    // Routines left from an earlier life would otherwise run beside the new ones.
    StopAllRoutines();
    // The agent stays off until delayspawn has waited, so the character cannot move before that.
    if (agent) agent->SetEnabled(false);
    lifeStarted_ = false;
    // Far enough in the past for the cooldown and alert tests to fail even at time 0:
    // attackedTime, set to the same value below, plus the 6 s of kAlertFor is -10.
    attackTime = -16.0f;
    spawned = false;
    attackFinished = true;
    turning = false;
    initsearch = false;
    speedactive = false;
    upVec = Vector3::up;
    startPosition = transform()->position();
    crawl = false;
    timeout = 0.0f;
    attackedTime = -16.0f;
    // Two clip lengths back, so that JokeFinished holds from the start: a joke of 3 s gives -6 + 3
    // = -3, which lies before time 0.
    if (jokeFx) jokePlaying = -2.0f * jokeFx->length();
    collisionState = false;
    RegisterSelf();
    SetUpAudio(footstepsFx, footStepVol);
    SetUpAudio(vocalFx, vocalVol);
    if (agent) {
        agent->speed = walkSpeed;
        agent->acceleration = kAgentAcceleration;
    }
    attackRangeAmt = attackRange;
    ToggleKindChildren();
    Show(lifebarobj, false);
    changenight = false;
    initfoot = false;
    initrange = false;
    checkvelocitycar = false;
    if (objective) {
        Show(objective, targetobjective);
        if (targetobjective) Show(targetobj, true);
    }
    StartRoutine(BeginOwnLife());
}

// An enabled character is listed once; a disabled one is not listed at all, so a pooled or switched-off
// character can never be picked as a target.
void AI::OnDisable() {
    if (NPCRegistryComponent) NPCRegistryComponent->UnregisterNPC(this);
}

// A character that no spawner brings to life (placed in the scene, or woken by a trigger or a trap)
// begins its own life a frame after it is enabled; a spawner starts it in the same frame.
Routine AI::BeginOwnLife() {
    co_await nullptr;
    if (!lifeStarted_) StartRoutine(delayspawn());
}

// The registry known to the player is preferred; a search through the scene is the fallback when
// the link gives none.
void AI::RegisterSelf() {
    if (!NPCRegistryComponent) LinkPlayer();
    if (!NPCRegistryComponent) NPCRegistryComponent = FindObjectOfType<NPCRegistry>();
    if (NPCRegistryComponent) NPCRegistryComponent->RegisterNPC(this);
}

// Children are addressed by index, so their order in the object matters. What happens to child 0
// depends on the kind flags.
void AI::ToggleKindChildren() {
    Transform* t = transform();
    if (golfcar) Show(ChildObject(ChildObject(t, 0) ? ChildObject(t, 0)->transform() : nullptr, 1), true);
    if (granny) {
        Show(ChildObject(t, 0), false);
        // The stored number grows with each granny enabled and stops at the cap: 3 becomes 4 and
        // the label reads x4, while 5 stays 5.
        const int count = std::min(KeyValueStore::GetInt(StoreKeys::kGrannyNumber) + 1, kGrannyCap);
        KeyValueStore::SetInt(StoreKeys::kGrannyNumber, count);
        if (fps && fps->grannys) {
            fps->grannys->SetActive(true);
            if (GameObject* label = ChildObject(fps->grannys->transform(), 0))
                if (Text* text = label->GetComponent<Text>()) text->text = "x" + std::to_string(count);
        }
    }
    if (swat || zombie) {
        Show(ChildObject(t, 0), false);
        // Has to follow the line above, which has just hidden this child for zombies and swat.
        if (tyrant) Show(ChildObject(t, 0), true);
    }
    if (vehicle) Show(ChildObject(t, 0), false);
    if (swat && !vehicle) {
        Show(swatskin, false);
        Show(swatobjgun, false);
        StartRoutine(delayappearswat());
    }
}

// The idle clip starts while skin and gun are still hidden, so the figure already stands in its
// pose when both appear.
Routine AI::delayappearswat() {
    Crossfade("idle");
    co_await WaitForSeconds(kSwatAppearDelay);
    Show(swatobjgun, true);
    Show(swatskin, true);
}

// ---- life ----

Routine AI::delayspawn() {
    // Set before the wait, so that BeginOwnLife, which looks a frame later, does not start a
    // second life.
    lifeStarted_ = true;
    target = nullptr;
    targetVisible = false;
    co_await WaitForSeconds(kSpawnDelay);
    // Has to come before SpawnNPC, which asks the agent whether it stands on the navigation mesh.
    if (agent) agent->SetEnabled(true);
    SpawnNPC();
    spawned = true;
    // Started even when SpawnNPC returned early, so the bar, the death check and the removal also
    // work for a character with no behaviour loop.
    StartLoop("lifebar", lifebar());
}

// A hunter goes straight for the player in the attack loop; a scene-placed character with a route
// walks it; every other character watches.
void AI::SpawnNPC() {
    if (!agent || !agent->isOnNavMesh()) {
        Debug::Log(kOffMeshMessage);
        return;
    }
    // CanSeeTarget does nothing for one second after this time, so each restart through SpawnNPC
    // begins with a short blind spell.
    spawnTime = Time::time();
    if ((tyrant || infernal || fighter) && !initfoot) StartLoop("PlayFootSteps", PlayFootSteps());
    if (huntPlayer) {
        if (playerTransform) StartLoop("Hunt", Hunt());
        return;
    }
    // A spawned character ignores a route here, even if it has one, and falls through to
    // StandWatch.
    const bool hasRoute = waypointGroup && !waypointGroup->wayPoints.empty();
    if (hasRoute && !NPCSpawnerComponent) {
        if (!curWayPoint) {
            const int count = static_cast<int>(waypointGroup->wayPoints.size());
            // firstWaypoint counts from 1. On a route of four points, 1 gives index 0, and the
            // clamp turns 0 into index 0 and 9 into index 3.
            curWayPoint =
                waypointGroup->wayPoints[static_cast<size_t>(std::clamp(firstWaypoint - 1, 0, count - 1))];
        }
        StartLoop("Patrol", Patrol());
        return;
    }
    StartLoop("StandWatch", StandWatch());
}

// The hunter's attack loop never gives up on the player; should it end (the player gone for a moment),
// the hunter looks again a second later.
Routine AI::Hunt() {
    for (;;) {
        target = playerTransform;
        TargetAIComponent = nullptr;
        targetEyeHeight = PlayerQuarterHeight();
        co_await AttackTarget();
        // With gotobool set, the water retreat has taken over and calls SpawnNPC itself when it is
        // done, so this loop has to end.
        if (IsDead() || gotobool) co_return;
        if (!huntPlayer) {
            StartLoop("StandWatch", StandWatch());
            co_return;
        }
        co_await WaitForSeconds(kWatchLook);
        if (!playerTransform) co_return;
    }
}

// Stopping the old routine first leaves at most one running under each name. A loop that hands
// over to another starts that one and then ends itself with co_return.
void AI::StartLoop(const char* name, Routine routine) {
    StopRoutine(name);
    StartRoutine(name, std::move(routine));
}

// In each round the bar is placed, the tick runs after the first half and obstacle avoidance,
// which the tick switches off, comes back after the second half unless an attack is under way.
Routine AI::lifebar() {
    for (;;) {
        PlaceLifeBar();
        co_await WaitForSeconds(kTickHalf);
        if (!TickMainStep()) co_return;
        co_await WaitForSeconds(kTickHalf);
        if (attackFinished && agent)
            agent->obstacleAvoidanceType = ObstacleAvoidanceType::LowQualityObstacleAvoidance;
    }
}

// One tick; false when the character is dead or removed and the chain ends.
bool AI::TickMainStep() {
    // With no player there is nothing to measure, but returning true keeps the loop alive for when
    // there is one.
    if (!playerTransform) return true;
    const float distance = Vector3::Distance(transform()->position(), playerTransform->position());
    targetDistance100 = distance;
    // nearplayer remembers on which side of 100 units the character was, so the speeds are set on
    // crossing and not on each tick. initrange lets a character that starts far away enter the far
    // branch a first time, and checkvelocitycar asks for the speeds to be set again.
    if (distance < kNearBand) {
        if (!nearplayer || checkvelocitycar) ApplyNearBand();
    } else if (nearplayer || !initrange || checkvelocitycar) {
        initrange = true;
        nearplayer = false;
        runSpeed = kFarSpeed;
        speedAmt = kFarSpeed;
        TargetPlayerOnBandChange();
        if (agent && agent->enabled()) agent->speed = kFarSpeed;
    }
    ApplyLevelOfDetail(distance);
    if (watcher) Hover();
    if (agent) agent->obstacleAvoidanceType = ObstacleAvoidanceType::NoObstacleAvoidance;
    // Resets the aim height on each tick, so the quarter height that hearing the player sets lasts
    // until the next tick at most.
    targetEyeHeight = TargetIsPlayer() ? 0.0f : kCharacterEyeHeight;
    if (vehicle && !vehiclecar) eyeHeight = kAirEyeHeight;
    // The gun is copied onto swatgunpoint once per tick, so it follows in steps of about 0.2 s.
    if (swat && !vehicle && swatobjgun && swatgunpoint) {
        Transform* gun = swatobjgun->transform();
        gun->SetPosition(swatgunpoint->position());
        gun->SetRotation(swatgunpoint->rotation());
        gun->SetLocalScale(swatgunpoint->localScale());
    }
    FillLifeBar();
    UpdateObjectiveMarker(distance);
    // False ends the lifebar loop for this life; delayspawn starts it again for the next one.
    if (EndsOnDeath() || EndsOnPoliceRemoval()) return false;
    if (vehiclecar) UpdatePoliceCar();
    return true;
}

// The band change points the character at the player, but only one that would fight the player: an
// ally pointed at the player would start shooting at it.
void AI::TargetPlayerOnBandChange() {
    if (!HostileToPlayer()) return;
    target = playerTransform;
    TargetAIComponent = nullptr;
}

// speedAmt is the speed in use and is later reloaded from walkSpeed or runSpeed, so a change to it
// alone would be lost at the next step. On foot walkSpeed is left alone and the character keeps
// its own pace; a vehicle gets the new speed there too.
void AI::ApplyBandSpeed(float speed, bool vehicleWalkToo) {
    runSpeed = speed;
    speedAmt = speed;
    if (vehicleWalkToo) walkSpeed = speed;
    TargetPlayerOnBandChange();
    if (agent && agent->enabled()) agent->speed = speed;
}

// Driving gives 20 and a taxi ride 35, each 5 more once policefloat exceeds 0.5; with the player
// on foot it is 5. Driving is tested first and wins if both flags are set.
float AI::ChaseSpeed() const {
    const bool hot = fps && fps->policefloat > kHotPolice;
    if (fps && fps->driving) return hot ? kCarChaseSpeedHot : kCarChaseSpeed;
    if (fps && fps->ontaxi) return hot ? kTaxiChaseSpeedHot : kTaxiChaseSpeed;
    return kNearVehicleSpeed;
}

void AI::ApplyNearBand() {
    checkvelocitycar = false;
    nearplayer = true;
    ApplyBandSpeed(vehicle ? ChaseSpeed() : kNearFootSpeed, vehicle);
}

// Beyond 50 units the bar and the animation are switched off to save work. Closer in, the bar
// returns unless PlaceLifeBar found the character behind the camera. A dead character is left as
// it is, so the tick does not restart its animation.
void AI::ApplyLevelOfDetail(float distance) {
    Animation* anim = AnimationComponent;
    if (distance > kDetailBand) {
        Show(lifebarobj, false);
        if (anim) anim->SetEnabled(false);
        return;
    }
    if (IsDead()) return;
    if (!disablelifebar) Show(lifebarobj, true);
    const bool crawled = CharacterDamageComponent && CharacterDamageComponent->craw1;
    // Vehicles do not run the animation at all; zombies other than a dogzombie, and swat on foot,
    // stop running it once craw1 is set.
    const bool frozen = vehicle || (((zombie && !dogzombie) || (swat && !vehicle)) && crawled);
    if (anim) anim->SetEnabled(!frozen);
}

// Moves the agent's height up and down between about 2 and 5. Between the limits up keeps its
// value, so the movement goes on in the same direction. At 0.09 per tick one way takes about 34
// ticks, roughly 7 s.
void AI::Hover() {
    if (!agent) return;
    if (agent->baseOffset < kHoverLow) up = true;
    if (agent->baseOffset > kHoverHigh) up = false;
    agent->baseOffset += up ? kHoverStep : -kHoverStep;
}

// The order of the tests decides which full value counts for a character with several flags: a
// defensezombie that is also a zombie is measured against 500, or 300 with katana, unless soldier
// or swatarmor is set. A plain zombie with 100 points left shows 100 / 200, half a bar. A full
// value of 0 gives an empty bar instead of a division by zero.
void AI::FillLifeBar() {
    const CharacterDamage* damage = CharacterDamageComponent;
    if (!lifebarfinish || !damage) return;
    float full = damage->initialHitPoints;
    if (vehicle) {
        full = damage->initialHitPoints;
    } else if (swatarmor || defensezombie || soldier) {
        full = katana ? 300.0f : (soldier || swatarmor) ? damage->initialHitPoints : 500.0f;
    } else if (zombie) {
        full = tyrant ? 3000.0f : infernal ? 1000.0f : watcher ? 2000.0f : 200.0f;
    }
    lifebarfinish->SetFillAmount(full > 0.0f ? damage->hitPoints / full : 0.0f);
}

void AI::PlaceLifeBar() {
    if (!lifebarobjfisnish || !cameracamera) return;
    const Vector3 screen =
        cameracamera->WorldToScreenPoint(transform()->position() + Vector3::up * heightbar);
    // A negative z lies behind the camera, where the projection still yields a point on the
    // screen; ApplyLevelOfDetail does not switch the bar on in that case.
    disablelifebar = screen.z < 0.0f;
    lifebarobjfisnish->transform()->SetPosition(screen);
}

// Hiding is tested last, so below 20 units the marker ends the tick switched off, whatever the
// lines before it did.
void AI::UpdateObjectiveMarker(float distance) {
    if (!targetobjective || !objective) return;
    if (distance > kMarkerFacing && cameraTransform)
        objective->transform()->LookAt(cameraTransform->position());
    if (!objective->activeSelf() && distance > kMarkerShow) objective->SetActive(true);
    if (distance < kMarkerHide) objective->SetActive(false);
}

// True ends the lifebar loop, so this runs once per life. An objective's marker disappears here,
// and targetobj is told to destroy itself.
bool AI::EndsOnDeath() {
    if (!IsDead()) return false;
    if (lifebarfinish) lifebarfinish->SetFillAmount(0.0f);
    Show(lifebarobj, false);
    if (targetobjective) {
        Show(objective, false);
        if (targetobj) targetobj->SendMessage("DestroyItem", true);
    }
    return true;
}

// Takes police characters out in three cases, tested in this order: policefloat has dropped to 0,
// which spares an ordercar; an ordercar or soldier is outside the near band while policeman is
// above 4; or deadallcops is set. The flag passed to remove picks orderdead or swatdead. True ends
// the tick loop.
bool AI::EndsOnPoliceRemoval() {
    if (!fps) return false;
    CharacterDamage* damage = CharacterDamageComponent;
    auto remove = [damage](bool order) {
        if (damage) order ? damage->orderdead() : damage->swatdead();
        return true;
    };
    if (fps->policefloat <= 0.0f && (vehicle || swat) && !ordercar) return remove(false);
    if (!nearplayer && (ordercar || soldier) && fps->policeman > 4) return remove(true);
    if (fps->deadallcops) {
        if (vehicle || swat) return remove(ordercar);
        if (ordercar || soldier) return remove(true);
    }
    return false;
}

void AI::UpdatePoliceCar() {
    // changenight holds the value last seen, so the beam is touched only when night changes.
    if (fps->night != changenight) {
        changenight = fps->night;
        Show(beam, changenight);
    }
    // Against a player in a car the stopping distance is 0, so the police car drives right up to
    // it. Against one on foot it halts 20 units away, which equals its shooting range there, so it
    // can fire from where it stops.
    const bool chasing = PlayerInCar();
    shootRange = chasing ? kCarShootRangeChasing : kCarShootRangeOnFoot;
    Show(vehiclecarcollider, chasing);
    if (locationdamagecoll) locationdamagecoll->isTrigger = chasing;
    if (agent) agent->stoppingDistance = chasing ? 0.0f : kCarStoppingOnFoot;
}

Routine AI::PlayFootSteps() {
    co_await WaitForSeconds(kFootstepStart);
    // Tells SpawnNPC that the loop is running, so that a later call does not start it anew. Before
    // this point a second call replaces the waiting routine through StartLoop.
    initfoot = true;
    for (;;) {
        if (targetDistance100 > kDetailBand) co_await WaitForSeconds(kFootstepFarWait);
        // Tested again and not as an else branch, because the distance may have changed during the
        // wait above.
        if (targetDistance100 < kDetailBand) {
            co_await WaitForSeconds(kFootstepNearWait);
            // delayspeed sets stepInterval to -1 while the character stands, which silences the
            // steps.
            if (!footSteps.empty() && stepInterval > 0.0f && footstepsFx) {
                AudioClip* clip =
                    footSteps[static_cast<size_t>(Random::Range(0, static_cast<int>(footSteps.size())))];
                footstepsFx->pitch = VoicePitch();
                footstepsFx->PlayOneShot(clip, footStepVol);
            }
        }
        co_await WaitForSeconds(stepInterval);
    }
}

// A character caught standing (its attack had set its speed to 0) walks away rather than freezing.
Routine AI::delaywater() {
    for (;;) {
        // TravelToPoint refuses to move while attackFinished is false, so an attack still marked
        // as running must not hold up the retreat.
        attackFinished = true;
        if (speedAmt <= 0.0f) speedAmt = walkSpeed;
        if (fps) TravelToPoint(fps->gotowater);
        co_await WaitForSeconds(kWaterRetreatWait);
        if (fps && fps->waterstay) continue;
        SpawnNPC();
        gotobool = false;
        co_return;
    }
}

// True tells the calling loop to end, since delaywater steers from now on and calls SpawnNPC once
// waterstay is off. gotobool makes further calls answer true without starting the routine again.
bool AI::StartWaterRetreat() {
    if (!fps || !fps->waterstay) return false;
    if (!gotobool) {
        gotobool = true;
        StartLoop("delaywater", delaywater());
    }
    return true;
}

// Chooses the clip for a speed and does not touch the agent. Requests made while one is pending
// are dropped, so the first one wins: on foot, with 0 asked for and a walk 0.05 s later, the idle
// clip is played until a later call asks again.
void AI::SetSpeed(float speed) {
    if (speedactive) return;
    speedactive = true;
    StartRoutine(delayspeed(speed));
}

Routine AI::delayspeed(float speed) {
    co_await WaitForSeconds(vehicle ? kVehicleSpeedDelay : kSpeedDelay);
    if (!IsDead()) {
        // The speed alone does not decide: without an enabled agent that has a path, the character
        // would walk on the spot.
        const bool moving = speed > 0.0f && agent && agent->enabled() && agent->hasPath();
        if (moving) {
            if (CharacterDamageComponent && CharacterDamageComponent->crawling) {
                if (AnimationComponent && AnimationComponent->GetState("crawling"))
                    AnimationComponent->Play("crawling");
            } else {
                Crossfade("walk");
            }
            AnimatorBool("Run", true);
            stepInterval = walkStepTime;
        } else {
            Crossfade("idle");
            AnimatorBool("Run", false);
            stepInterval = -1.0f;
        }
    }
    // Cleared for a dead character too, or later SetSpeed calls would be dropped for good.
    speedactive = false;
}

// ---- sight and hearing ----

void AI::CanSeeTarget() {
    // The answer is left in targetVisible, sightBlocked and the target fields. The tests run in
    // order: the target still exists, the player is heard or leans, the target is in range, the
    // player is not behind, the view is free. A test that loses the target clears targetVisible
    // and ends the pass; the returns for a fresh spawn, a water retreat and a heard shot leave it
    // as it was.
    const float now = Time::time();
    if (now < spawnTime + kSpawnDelay) return;
    if (StartWaterRetreat()) return;
    SetCarSpeeds();
    const bool characterLost = TargetAIComponent && !TargetAIComponent->isActiveAndEnabled();
    // A golfcar always takes this way out, so it holds no target after the pass.
    if (characterLost || (target && !target->gameObject()->activeInHierarchy()) || golfcar) {
        target = nullptr;
        targetVisible = false;
        TargetAIComponent = nullptr;
        heardTarget = false;
        PoliceLostSight();
        return;
    }
    const CapsuleCollider* capsule = FPSWalker ? FPSWalker->capsule.get() : nullptr;
    // Faction 1 does not listen for the player unless playerAttacked is set.
    if ((factionNum != 1 || playerAttacked) && capsule && HearAndLean(capsule->height)) return;

    Transform* lean = LeanTransform();
    const bool atPlayer = TargetIsPlayer();
    const bool atLean = target && lean && target.get() == lean;
    const bool atCharacter = TargetAIComponent && TargetAIComponent->isActiveAndEnabled();
    // A target has to be the player, the player's lean object or another character that is still
    // active; anything else counts as unseen.
    if (!target || !(atPlayer || atLean || atCharacter)) {
        targetVisible = false;
        PoliceLostSight();
        return;
    }
    const Vector3 eye = transform()->position() + upVec * eyeHeight;
    targetPos = target->position() + target->up() * targetEyeHeight;
    targetDistance = Vector3::Distance(eye, targetPos);
    targetDirection = (targetPos - eye).normalized();
    if (targetDistance > attackRangeAmt) {
        targetVisible = false;
        sightBlocked = true;
        PoliceLostSight();
        return;
    }
    // The radius scales the cast: with 0.5 the player is tested with a sphere of 0.175 and the
    // lean object with one of 0.05. Characters are tested with a plain ray.
    const float radius = agent ? agent->radius : 0.5f;
    if (atPlayer)
        hits = Physics::SphereCastAll(eye, kPlayerCastRadius * radius, targetDirection, targetDistance,
                                      searchMask);
    else if (atLean)
        hits = Physics::SphereCastAll(eye, kLeanCastRadius * radius, targetDirection, targetDistance,
                                      searchMask);
    else
        hits = Physics::RaycastAll(eye, targetDirection, targetDistance, searchMask);
    sightBlocked = false;

    const bool hurt = attackedTime + kAlertFor > now;
    const bool sprinting = FPSWalker && FPSWalker->sprintActive;
    // A character that has no reason to be alert does not notice a player behind it: a dot product
    // below -0.45 means more than about 117 degrees away from its forward direction. Hunting, a
    // running timeout, a recent hit, a heard shot or a sprinting player switches this test off.
    if (!huntPlayer && timeout < now && !hurt && atPlayer && !heardPlayer && !sprinting &&
        Vector3::Dot(targetDirection, transform()->forward()) < kBehindDot) {
        playerIsBehind = true;
        sightBlocked = true;
        targetVisible = false;
        PoliceLostSight();
        return;
    }
    playerIsBehind = false;
    // Outside the near band anything the cast hits blocks the view. Inside it hits do not block;
    // the loop looks for the first one that belongs to the target and not to this character, and
    // keeps it in attackHit.
    if (!nearplayer) {
        sightBlocked = !hits.empty();
    } else {
        for (const RaycastHit& hit : hits) {
            Transform* t = hit.collider ? hit.collider->transform() : nullptr;
            if (t && t->IsChildOf(target) && !t->IsChildOf(transform())) {
                attackHit = hit;
                break;
            }
        }
    }
    if (!sightBlocked) {
        targetVisible = true;
        pursueTarget = atLean;
        // A pass that sees the player adds 1, up to 100, while PoliceLostSight takes off 10, down
        // to 0, so one lost pass undoes ten seen ones.
        if (fps && fps->police && atPlayer)
            fps->policeseecount = std::min(fps->policeseecount + 1, kSeeCountCap);
        return;
    }
    // Shoot sets attackTime 2 s ahead, so a value still in the future means that the target has
    // just attacked and can be heard within listenRange.
    if (TargetAIComponent && !huntPlayer && TargetAIComponent->attackTime > now &&
        targetDistance < listenRange) {
        heardTarget = true;
        timeout = now + kAlertFor;
    }
    targetVisible = false;
    PoliceLostSight();
}

void AI::SetCarSpeeds() {
    if (!vehicle || !PlayerInCar()) return;
    if (nearplayer) ApplyBandSpeed(ChaseSpeed(), true);
    // ChaseSpeed gives at least 20 while the player is in a car, so a lower walking speed means
    // that the chase speed is not applied yet; the flag makes the next tick set the band speeds.
    if (walkSpeed < kCarChaseSpeed) checkvelocitycar = true;
}

// Hearing the player's shots and following its lean; true when a heard shot ends the pass.
bool AI::HearAndLean(float capsuleHeight) {
    if (!playerTransform) return false;
    const float now = Time::time();
    // The point aimed at lies a quarter of the capsule's height above the player's position, 0.5
    // for a capsule of 2. FPSWalker needs no null test here, because the caller took the height
    // from its capsule.
    const float quarter = capsuleHeight * 0.25f;
    const Vector3 eye = transform()->position() + upVec * eyeHeight;
    const Vector3 playerPoint = playerTransform->position() + playerTransform->up() * quarter;
    const float d = Vector3::Distance(eye, playerPoint);
    Transform* lean = LeanTransform();
    const bool atLean = target && lean && target.get() == lean;
    // A hunter always goes for the player. Others can hear a shot once 2.5 s have passed since
    // dropTime, within listenRange, and if they are not busy with another character.
    if (huntPlayer) {
        target = playerTransform;
        targetEyeHeight = quarter;
    } else if (!heardPlayer && now > FPSWalker->dropTime + kDropGrace && d < listenRange &&
               (!target || TargetIsPlayer() || atLean)) {
        if (PlayerWeaponsComponent)
            WeaponBehaviorComponent = PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
        const WeaponBehavior* weapon = WeaponBehaviorComponent;
        // A shot stays audible for 2 s after it started, unless the weapon is silent.
        if (weapon && weapon->shootStartTime + kShotHeardFor > now && !weapon->silentShots) {
            if (atLean) {
                targetEyeHeight = 0.0f;
                pursueTarget = true;
            } else {
                target = playerTransform;
                TargetAIComponent = nullptr;
                targetEyeHeight = quarter;
            }
            // Keeps later passes from hearing the same shot again; AttackTarget clears it when it
            // gives the target up.
            heardPlayer = true;
            timeout = now + kAlertFor;
            return true;
        }
    }
    // Switches the aim between the player and its lean object. An alerted character more than 2
    // units away goes for the lean object once the player leans by more than 0.1; coming within 2
    // units or standing upright again brings the aim back to the player.
    if (d < attackRangeAmt && lean) {
        const float leanAmount = std::fabs(FPSWalker->leanAmt);
        const bool alerted = attackedTime + kAlertFor > now || heardPlayer;
        if (d > kLeanNear && leanAmount > kLeaning && TargetIsPlayer() && alerted) {
            target = lean;
            targetEyeHeight = 0.0f;
        } else if ((d <= kLeanNear || leanAmount < kLeaning) && target && target.get() == lean) {
            target = playerTransform;
            targetEyeHeight = quarter;
        }
    }
    return false;
}

// Applies to swat while fps->police is set; other characters leave the count alone when they lose
// sight.
void AI::PoliceLostSight() {
    if (!swat || !fps || !fps->police) return;
    fps->policeseecount = std::max(fps->policeseecount - kSeeCountDrop, 0);
    fps->SendMessage("Updatestars2");
}

// ---- watch and attack ----

void AI::UpdateAttackRange() {
    // For 6 s after a hit the range is six times as large: 20 becomes 120, so the character can go
    // after a distant shooter.
    attackRangeAmt = attackedTime + kAlertFor > Time::time() ? attackRange * kHurtRangeFactor : attackRange;
}

// Until the player is active and has a capsule this returns without setting collisionState, so the
// next pass tries again. After one success it is skipped until OnEnable clears the flag.
void AI::IgnorePlayerCollisionOnce() {
    if (collisionState || !playerObj || !playerObj->activeInHierarchy() || !FPSWalker || !FPSWalker->capsule)
        return;
    for (const Ref<Collider>& c : colliders)
        if (c) Physics::IgnoreCollision(c, FPSWalker->capsule, true);
    collisionState = true;
}

bool AI::SeesOrHeard() const {
    return (target && targetVisible) || heardPlayer || heardTarget;
}

void AI::LookForTarget() {
    if (NPCRegistryComponent)
        NPCRegistryComponent->FindClosestTarget(gameObject(), this, transform()->position(), attackRangeAmt,
                                                factionNum);
}

// Each round looks around, waits a second and then either fights until AttackTarget gives up or
// asks the registry for a target. It moves only once the attack cooldown has run out: after the
// player when following, otherwise back to startPosition.
Routine AI::StandWatch() {
    for (;;) {
        if (IsDead()) co_return;
        // Hunting can be switched on while the character watches; SpawnNPC then starts Hunt in
        // place of this loop.
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        if (StartWaterRetreat()) co_return;
        UpdateAttackRange();
        IgnorePlayerCollisionOnce();
        CanSeeTarget();
        co_await WaitForSeconds(kWatchLook);
        if (SeesOrHeard())
            co_await AttackTarget();
        else
            LookForTarget();
        if (attackTime < Time::time()) {
            if (followPlayer && !orderedMove) {
                if (FollowPlayerStep()) {
                    // The first step after the player comes after 1 s and later ones after 5 s,
                    // since initsearch stays set until the next OnEnable. The player's position is
                    // read after the wait, so the path leads to where the player is now.
                    co_await WaitForSeconds(initsearch ? kFollowWait : kFirstFollowWait);
                    initsearch = true;
                    if (playerTransform) TravelToPoint(playerTransform->position());
                    co_await WaitForSeconds(kPass);
                    continue;
                }
            } else {
                ReturnHome();
            }
        }
        co_await WaitForSeconds(kPass);
    }
}

// The follower's speed for its next step; false when it is already beside the player and stands.
bool AI::FollowPlayerStep() {
    if (!playerTransform) return false;
    // With a pickNextDestDist of 2 the follower stands up to 2 units away, walks up to 4 and runs
    // beyond that. Back in the middle band it keeps running for up to 2 s, so that it does not
    // change pace at each crossing of the border.
    const float now = Time::time();
    const float distance = Vector3::Distance(transform()->position(), playerTransform->position());
    if (distance <= pickNextDestDist) {
        speedAmt = 0.0f;
        SetSpeed(0.0f);
        return false;
    }
    if (distance > 2.0f * pickNextDestDist) {
        speedAmt = runSpeed;
        lastRunTime = now;
    } else if (lastRunTime + kRunHold < now) {
        speedAmt = walkSpeed;
    }
    return true;
}

// Home is whatever startPosition holds: the place of enabling, the spot where the player told it
// to stay, the goal of GoToPosition or the end of a patrol.
void AI::ReturnHome() {
    if (Vector3::Distance(transform()->position(), startPosition) > pickNextDestDist) {
        speedAmt = orderedMove ? runSpeed : walkSpeed;
        TravelToPoint(startPosition);
    } else {
        speedAmt = 0.0f;
        SetSpeed(0.0f);
    }
}

// Runs round after round until the target is lost, then returns to the loop that awaits it. The
// distance is measured once per round, before any further waits, and the whole round decides by
// that value.
Routine AI::AttackTarget() {
    for (;;) {
        if (IsDead()) co_return;
        if (StartWaterRetreat()) co_return;
        // More than 25 units from the player a round first waits 2 s, or 0.5 s for a vehicle when
        // the player is in a car. Closer in a vehicle waits 0.5 s and others do not wait. The
        // target is tested after this, because it can vanish during the wait.
        if (targetDistance100 > kCloseBand)
            co_await WaitForSeconds(vehicle && PlayerInCar() ? kVehiclePreWait : kPreWait);
        else if (vehicle)
            co_await WaitForSeconds(kVehiclePreWait);
        const bool characterGone = TargetAIComponent && !TargetAIComponent->enabled() && !huntPlayer;
        if (!target || characterGone) {
            heardPlayer = false;
            heardTarget = false;
            damaged = false;
            TargetAIComponent = nullptr;
            timeout = 0.0f;
            co_return;
        }
        Taunt();
        const float distance = Vector3::Distance(transform()->position(), target->position());
        // The target is set again in each round, so another character cannot draw a hunter away,
        // and the range limit in the other branch does not apply to it.
        if (huntPlayer && playerTransform) {
            target = playerTransform;
            speedAmt = walkSpeed;
            TravelToPoint(playerTransform->position());
        } else {
            Transform* lean = LeanTransform();
            const bool atPlayerSide = TargetIsPlayer() || (lean && target.get() == lean);
            if ((heardPlayer && atPlayerSide) || heardTarget) {
                speedAmt = walkSpeed;
                SearchTarget();
            }
            if (distance > attackRangeAmt) {
                target = nullptr;
                speedAmt = walkSpeed;
                co_return;
            }
        }
        Transform* lean = LeanTransform();
        // Has to come before CanSeeTarget, which can clear the target that AimPointOf needs.
        lastVisibleTargetPosition = pursueTarget && lean ? lean->position() : AimPointOf(target);
        CanSeeTarget();
        if (golfcar || !target) {
            co_await WaitForSeconds(kPass);
            continue;
        }
        const float now = Time::time();
        const bool melee = NPCAttackComponent && NPCAttackComponent->isMeleeAttack;
        // Out of sight, the character keeps searching until timeout, set to 6 s after the last
        // sighting or sound, has passed and then gives up. An attacker without melee skips this
        // while the player is in a car, and fights on without seeing it.
        if (!targetVisible && (melee || !PlayerInCar())) {
            if (!huntPlayer && attackFinished && timeout < now) {
                heardTarget = false;
                heardPlayer = false;
                alertTaunt = false;
                speedAmt = 0.0f;
                SetSpeed(0.0f);
                target = nullptr;
                co_return;
            }
            speedAmt = walkSpeed;
            SetSpeed(walkSpeed);
            SearchTarget();
            co_await WaitForSeconds(kPass);
            continue;
        }
        timeout = now + kAlertFor;
        if (distance > shootRange) {
            if (vehicle && PlayerInCar()) {
                // A vehicle closes in until it is 24 units away and sets no new destination below
                // that.
                if (distance > kCarFollowDistance && playerTransform)
                    TravelToPoint(playerTransform->position());
            } else if (!huntPlayer) {
                const float wait = targetDistance100 > kFarChase    ? kChaseFarWait
                                   : targetDistance100 > kCloseBand ? kChaseWait
                                                                    : 0.0f;
                if (wait > 0.0f) co_await WaitForSeconds(wait);
                SearchTarget();
            }
        } else {
            // A turn that is still running is left to finish, as StartTurn would begin it anew in
            // each round.
            if (!turning && !IsDown() && !IsDead()) {
                const float speed = !vehicle        ? kAttackTurnSpeed
                                    : PlayerInCar() ? kCarTurnSpeedChasing
                                                    : kCarTurnSpeed;
                StartTurn(lastVisibleTargetPosition, speed, true);
            }
            if (!(vehicle && PlayerInCar())) {
                speedAmt = 0.0f;
                SetSpeed(0.0f);
                // SetSpeed changes just the animation, so the agent has to be stopped separately.
                if (agent && agent->enabled()) agent->speed = 0.0f;
            }
        }
        // Restored for the next move, because TravelToPoint hands speedAmt to the agent and a 0
        // left here would keep the character standing.
        speedAmt = walkSpeed;
        const Vector3 eye = transform()->position() + upVec * eyeHeight;
        const float aimAngle = Vector3::Angle(transform()->forward(), Flat(lastVisibleTargetPosition - eye));
        // Between 15 and 25 units a fighter facing its target arms the long shot: melee goes off
        // and the range becomes 15. Both stay that way until an attack has run and DisarmLongShot
        // takes them back.
        if (fighter && !shootlong && distance > kLongShotMin && distance < kLongShotMax &&
            aimAngle < shootAngle) {
            shootlong = true;
            if (NPCAttackComponent) NPCAttackComponent->isMeleeAttack = false;
            shootRange = kLongShotRange;
        }
        if (!ShouldAttack(distance, aimAngle)) {
            co_await WaitForSeconds(kPass);
            continue;
        }
        if (attackFinished) {
            co_await RunAttack(distance);
        } else if (!(vehicle && PlayerInCar())) {
            speedAmt = 0.0f;
            SetSpeed(0.0f);
        }
        co_await WaitForSeconds(kPass);
    }
}

// There are three ways to qualify. In range the aim has to be good, except within 6 units of the
// player, or 25 for a vehicle. A ranged attacker may fire at a player in a car from up to 50
// units, whatever the angle. A melee attacker reaches such a player within 6 units.
bool AI::ShouldAttack(float distance, float aimAngle) const {
    const bool atPlayer = TargetIsPlayer();
    const bool melee = NPCAttackComponent && NPCAttackComponent->isMeleeAttack;
    const bool inCar = PlayerInCar();
    const bool aimed = aimAngle < shootAngle || (atPlayer && distance < kMeleeReach) ||
                       (atPlayer && distance < kVehicleReach && vehicle);
    if (distance < shootRange && aimed) return true;
    if (!melee && atPlayer && distance < kDrivingReach && inCar) return true;
    return melee && atPlayer && distance < kMeleeReach && inCar;
}

Routine AI::RunAttack(float distance) {
    // Read once, so that a firing car which adds itself to the counter here also reaches Shoot2,
    // which takes it off again. Counting keeps the active flag on while another car is still
    // firing.
    const bool alive = !IsDead();
    if (vehiclecar && alive && fps) {
        if (!ordercar) {
            fps->copcartransform = transform()->position();
            fps->copcaractive = true;
            fps->copcaractiveint += 1;
        } else {
            fps->ordercartransform = transform()->position();
            fps->ordercaractive = true;
            fps->ordercaractiveint += 1;
        }
    }
    if (vehicle) {
        if (alive) co_await Shoot2();
    } else if (TargetIsPlayer() && distance < kMeleeReach) {
        lastVisibleTargetPosition = PlayerAimPoint();
        // Up close the turn is made in one step, since a gradual one could leave the blow pointing
        // past the player.
        FaceAtOnce(lastVisibleTargetPosition);
        if (!IsDead()) co_await Shoot3();
    } else if (alive) {
        co_await Shoot();
    }
}

void AI::Taunt() {
    if (alertTaunt) return;
    if (!tyrant) tauntDelay = static_cast<float>(Random::Range(kTauntDelayMin, kTauntDelayEnd));
    PlayTaunt(alertSnds);
    // An alert sound that has just played set lastTauntTime, so this second call then fails its
    // delay test and the two clips do not overlap.
    if (zombie || (swat && !vehicle)) PlayTaunt(tauntSnds);
}

// All conditions have to hold: the delay since the last taunt is over, the draw falls below
// tauntChance and there are clips. lastTauntTime changes only on success, so a failed draw can be
// repeated at the next call.
bool AI::PlayTaunt(const std::vector<Ref<AudioClip>>& clips) {
    const float now = Time::time();
    if (!(now > lastTauntTime + tauntDelay) || !(Random::value() < tauntChance) || clips.empty())
        return false;
    AudioClip* clip = clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
    if (vocalFx && clip) {
        vocalFx->spatialBlend = 1.0f;
        vocalFx->pitch = VoicePitch();
        vocalFx->PlayOneShot(clip, alertVol);
    }
    lastTauntTime = now;
    return true;
}

Routine AI::Shoot() {
    // Holds back TravelToPoint and SearchTarget until the attack is over; each attack routine has
    // to set it again at its end, or the character stays rooted.
    attackFinished = false;
    BeginAttackAnimation();
    if (tyrant) MoveTyrantPartTo(kShootingPartLayer);
    co_await WaitForSeconds(delayShootTime);
    if (!brian && NPCAttackComponent) NPCAttackComponent->Fire();
    if (cancelAttackTaunt && vocalFx) vocalFx->Stop();
    // Until this time StandWatch and Patrol do not move the character on, and others can hear it
    // as an attacker.
    attackTime = Time::time() + kAttackCooldown;
    if (useStateAnimator) {
        co_await WaitForSeconds(delayShootTime +
                                Random::Range(shotDuration, shotDuration + kShotRandomSpread));
    } else {
        const AnimationClip* clip =
            AnimationComponent ? AnimationComponent->GetClip(shootlong ? "shoot2" : "shoot") : nullptr;
        const float length = clip ? clip->length() : 0.0f;
        // The pause adds up: a clip of 1 s, a delay of 0.3 s and a shotDuration of 0.5 s make at
        // least 1.8 s, plus a random part up to randShotDelay.
        co_await WaitForSeconds(length + delayShootTime +
                                Random::Range(shotDuration, shotDuration + randShotDelay));
        AnimatorBool("Shoot", false);
    }
    attackFinished = true;
    // Comes after the waits, because the clip length above still depends on shootlong.
    DisarmLongShot();
    if (useStateAnimator) AnimatorBool("Attacking", false);
}

// The state animator works with flags that exclude each other, so the movement flags are cleared
// before Attacking is set. Otherwise the clip is played directly.
void AI::BeginAttackAnimation() {
    if (useStateAnimator) {
        AnimatorBool("Idle", false);
        AnimatorBool("Walk", false);
        AnimatorBool("Run", false);
        AnimatorBool("Attacking", true);
        return;
    }
    PlayAttackClip();
    AnimatorBool("Shoot", true);
}

// The attack clip: crawling, the long shot (once, at twice the speed) or the plain shot.
void AI::PlayAttackClip() {
    // A character that is down keeps the clip it is in. Crawling is tested before the long shot,
    // so a crawling character does not stand up to shoot.
    if (IsDown()) return;
    Animation* anim = AnimationComponent;
    if (CharacterDamageComponent && CharacterDamageComponent->crawling) {
        if (anim && anim->GetState("crawlingattack")) anim->Play("crawlingattack");
    } else if (shootlong) {
        if (AnimationState* s = anim ? anim->GetState("shoot2") : nullptr) {
            s->SetWrapMode(WrapMode::Once);
            s->SetSpeed(kLongShotClipSpeed);
        }
        Crossfade("shoot2");
    } else {
        Crossfade("shoot");
    }
}

// Does nothing unless that child exists and carries a box collider.
void AI::MoveTyrantPartTo(int layer) {
    if (GameObject* part = ChildObject(transform(), kTyrantPartChild))
        if (part->GetComponent<BoxCollider>()) part->SetLayer(layer);
}

// Undoes what AttackTarget changed when it armed the long shot; without a long shot armed, the
// melee flag and the range stay as they are.
void AI::DisarmLongShot() {
    if (!shootlong) return;
    shootlong = false;
    if (NPCAttackComponent) NPCAttackComponent->isMeleeAttack = true;
    shootRange = kMeleeRange;
}

Routine AI::Shoot2() {
    attackFinished = false;
    if (NPCAttackComponent) NPCAttackComponent->Fire();
    co_await WaitForSeconds(kVehicleShotTime);
    attackFinished = true;
    if (!vehiclecar || !fps) co_return;
    if (!ordercar) {
        // Takes back the count made in RunAttack; the flag falls when the last firing car is done.
        fps->copcaractiveint -= 1;
        if (fps->copcaractiveint <= 0) fps->copcaractive = false;
    } else {
        fps->ordercaractiveint -= 1;
        if (fps->ordercaractiveint <= 0) fps->ordercaractive = false;
    }
}

// The close attack fires at once, without delayShootTime, and then rests for 2 s. Unlike Shoot it
// leaves attackTime alone, so no further cooldown follows.
Routine AI::Shoot3() {
    attackFinished = false;
    PlayAttackClip();
    if (tyrant) MoveTyrantPartTo(kShootingPartLayer);
    if (cancelAttackTaunt && vocalFx) vocalFx->Stop();
    if (NPCAttackComponent) NPCAttackComponent->Fire();
    co_await WaitForSeconds(kCloseShotTime);
    attackFinished = true;
    DisarmLongShot();
}

// ---- movement ----

void AI::TravelToPoint(Vector3 position) {
    // An attack in progress holds the character in place. One that is down still gets its
    // destination, but the speed and the walking clip wait for a call made after it has got up.
    if (!attackFinished) return;
    const bool agentOn = agent && agent->enabled();
    if (agentOn) agent->SetDestination(position);
    if (IsDown()) return;
    if (agentOn) {
        agent->Resume();
        agent->speed = speedAmt;
    }
    SetSpeed(speedAmt);
}

void AI::SearchTarget() {
    if (!attackFinished) return;
    Transform* lean = LeanTransform();
    const bool valid = target && (TargetIsPlayer() || (lean && target.get() == lean) ||
                                  (TargetAIComponent && TargetAIComponent->enabled()));
    if (!valid) {
        damaged = false;
        timeout = 0.0f;
        return;
    }
    // A hunter's path is set by AttackTarget itself, so it is not set a second time here.
    if (!huntPlayer) TravelToPoint(target->position());
}

Routine AI::RotateTowards(Vector3 position, float rotationSpeed, float turnTimer, bool attacking) {
    const float start = Time::time();
    // The fallback aim: it starts as the given position and follows the lean object while that is
    // pursued, so the turn still has a point if the target is lost midway.
    Vector3 own = position;
    co_await WaitForSeconds(kTurnStep);
    SetSpeed(0.0f);
    if (vehicle && walkSpeed > kNearVehicleSpeed) checkvelocitycar = true;
    while (Time::time() < start + turnTimer && !cancelRotate) {
        turning = true;
        Transform* lean = LeanTransform();
        Vector3 aim;
        if (pursueTarget && lean) {
            aim = lastVisibleTargetPosition;
            own = lean->position();
        } else if (attacking && target &&
                   (TargetIsPlayer() || (TargetAIComponent && TargetAIComponent->enabled()))) {
            aim = AimPointOf(target);
            lastVisibleTargetPosition = aim;
        } else {
            aim = own;
            lastVisibleTargetPosition = own;
        }
        const Vector3 direction = aim - transform()->position();
        if (direction.x == 0.0f || direction.z == 0.0f) break;
        const Quaternion facing = Quaternion::LookRotation(Flat(direction));
        const Quaternion turned =
            Quaternion::Slerp(transform()->rotation(), facing, rotationSpeed * Time::deltaTime());
        // Takes over the yaw alone, which keeps the character upright.
        transform()->SetEulerAngles(Vector3(0.0f, turned.eulerAngles().y, 0.0f));
        co_await WaitForSeconds(kTurnStep);
        co_await nullptr;
    }
    // AttackTarget starts a turn only while this is false. cancelRotate is used up here as well,
    // so it stops one turn and not the next.
    turning = false;
    cancelRotate = false;
}

// The old turn is stopped first, as two at once would pull the character in different directions.
void AI::StartTurn(const Vector3& position, float speed, bool attacking) {
    StopRoutine("RotateTowards");
    StartRoutine("RotateTowards", RotateTowards(position, speed, kTurnTime, attacking));
}

void AI::FaceAtOnce(const Vector3& point) {
    const Vector3 direction = Flat(point - transform()->position());
    // Straight above or below there is no direction to face, so the rotation stays as it is.
    if (direction.sqrMagnitude() == 0.0f) return;
    transform()->SetEulerAngles(Vector3(0.0f, Quaternion::LookRotation(direction).eulerAngles().y, 0.0f));
}

// ---- commands ----

// The joke counts every command, however quick; only the follow/stay toggle waits half a second between
// commands. Counting only the commands that pass the wait would make the joke unreachable.
void AI::CommandNPC() {
    // Commands are for characters of faction 1 that have followOnUse set; for others the call has
    // no effect.
    if (factionNum != 1 || !followOnUse) return;
    const float now = Time::time();
    CountJoke(now);
    if (now < commandedTime + kCommandDebounce) return;
    cancelRotate = false;
    orderedMove = false;
    commandedTime = now;
    if (attackFinished && !turning && playerTransform)
        StartTurn(playerTransform->position(), kCommandTurnSpeed, false);
    if (followPlayer) {
        if (JokeFinished(now)) SayOneOf(stayFx1, stayFx2);
        // The present spot becomes home, so ReturnHome does not walk the character back to where
        // it came from.
        startPosition = transform()->position();
        followPlayer = false;
    } else {
        if (JokeFinished(now)) SayOneOf(followFx1, followFx2);
        followPlayer = true;
    }
}

// With a jokeActivate of 3, the fourth command in a row plays the joke, provided each came less
// than 0.5 s after the one before. A longer gap starts again at 1, and the joke itself at 0.
void AI::CountJoke(float now) {
    if (!jokeFx) return;
    jokeCount = now - talkedTime < kJokeWindow ? jokeCount + 1 : 1;
    talkedTime = now;
    if (jokeCount <= jokeActivate) return;
    AudioClip* clip = jokeFx2 && Random::value() <= 0.5f ? jokeFx2.get() : jokeFx.get();
    Say(clip);
    jokePlaying = now;
    jokeCount = 0;
}

// Keeps the spoken answer to a command from talking over a joke that is still playing.
bool AI::JokeFinished(float now) const {
    return !jokeFx || jokePlaying + jokeFx->length() < now;
}

// Each clip has an even chance; if the drawn one is missing, the other is used, so one clip is
// enough.
void AI::SayOneOf(AudioClip* first, AudioClip* second) {
    AudioClip* clip = Random::value() > 0.5f ? first : second;
    Say(clip ? clip : (first ? first : second));
}

void AI::Say(AudioClip* clip) {
    if (!clip || !vocalFx) return;
    vocalFx->pitch = VoicePitch();
    vocalFx->spatialBlend = 1.0f;
    vocalFx->PlayOneShot(clip, 1.0f);
}

// Does not start the walk itself: the watch and patrol loops read startPosition and orderedMove in
// their next rounds. A turn in progress is cut short so that it does not delay the order.
void AI::GoToPosition(Vector3 position, bool runToPos) {
    cancelRotate = true;
    orderedMove = runToPos;
    startPosition = position;
}

void AI::ChangeFaction(int factionChange) {
    factionNum = factionChange;
    // The target was chosen under the old faction, so it is dropped and the next look round picks
    // a new one.
    target = nullptr;
}

// Unlike RunAttack this starts Shoot as a routine of its own, so the caller does not wait for the
// attack to end.
void AI::shoottaxi() {
    target = playerTransform;
    lastVisibleTargetPosition = PlayerAimPoint();
    FaceAtOnce(lastVisibleTargetPosition);
    if (!IsDead()) StartRoutine(Shoot());
}

// ---- patrol ----

Routine AI::Patrol() {
    // Works like StandWatch but with a route: each round picks the waypoint, looks around and
    // fights if need be, and then moves on once the attack cooldown has run out.
    for (;;) {
        if (IsDead()) co_return;
        if (huntPlayer) {
            SpawnNPC();
            co_return;
        }
        if (!curWayPoint || !waypointGroup) {
            StartLoop("StandWatch", StandWatch());
            co_return;
        }
        const std::vector<Ref<Transform>>& route = waypointGroup->wayPoints;
        const float d = Vector3::Distance(transform()->position(), curWayPoint->position());
        const auto found = std::find(route.begin(), route.end(), curWayPoint);
        // A waypoint that is not on the route gives -1; counting forwards, PickNextWaypoint then
        // goes on to the first point.
        const int i = found == route.end() ? -1 : static_cast<int>(found - route.begin());
        const int count = static_cast<int>(route.size());
        if (((patrolOnce && i + 1 == count) || count == 1) && d < pickNextDestDist) {
            speedAmt = 0.0f;
            // Makes the end of the route the home position, so that StandWatch does not lead the
            // character back to where it was enabled.
            startPosition = curWayPoint->position();
            StartLoop("StandWatch", StandWatch());
            co_return;
        }
        if (d < pickNextDestDist) {
            curWayPoint = PickNextWaypoint(curWayPoint, i);
            if (spawned) walkOnPatrol = true;
        }
        UpdateAttackRange();
        IgnorePlayerCollisionOnce();
        CanSeeTarget();
        if (SeesOrHeard())
            co_await AttackTarget();
        else
            LookForTarget();
        if (attackTime < Time::time()) {
            // An order from GoToPosition comes before the route, and so does following the player.
            // With both flags set, or neither, the patrol goes on.
            if (orderedMove && !followPlayer) {
                if (Vector3::Distance(transform()->position(), startPosition) < pickNextDestDist) {
                    speedAmt = 0.0f;
                    SetSpeed(0.0f);
                    StartLoop("StandWatch", StandWatch());
                    co_return;
                }
                speedAmt = walkSpeed;
                TravelToPoint(startPosition);
            } else if (followPlayer && !orderedMove) {
                if (FollowPlayerStep() && playerTransform) TravelToPoint(playerTransform->position());
            } else if (curWayPoint) {
                speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
                TravelToPoint(curWayPoint->position());
            }
        }
        co_await WaitForSeconds(kPass);
    }
}

// A ping-pong walk along the route.
Transform* AI::PickNextWaypoint(Transform* currentWaypoint, int curWaypointNumber) {
    if (!waypointGroup || waypointGroup->wayPoints.empty()) return currentWaypoint;
    const std::vector<Ref<Transform>>& route = waypointGroup->wayPoints;
    // On four points the indices run 0, 1, 2, 3, 2, 1, 0, 1. On a single point the steps would
    // lead to -1 or 1, and the clamp brings both back to 0.
    const int last = static_cast<int>(route.size()) - 1;
    const int i = curWaypointNumber;
    int next;
    if (!countBackwards) {
        if (i < last) {
            next = i + 1;
        } else {
            next = i - 1;
            countBackwards = true;
        }
    } else if (i > 0) {
        next = i - 1;
    } else {
        next = 1;
        countBackwards = false;
    }
    return route[static_cast<size_t>(std::clamp(next, 0, last))];
}

// ---- small helpers ----

bool AI::IsDead() const {
    return CharacterDamageComponent && CharacterDamageComponent->deadnpc;
}

bool AI::IsDown() const {
    return CharacterDamageComponent && CharacterDamageComponent->down;
}

// Riding in a taxi counts like driving, so both bring on the chase behaviour.
bool AI::PlayerInCar() const {
    return fps && (fps->driving || fps->ontaxi);
}

bool AI::TargetIsPlayer() const {
    return target && playerTransform && target.get() == playerTransform.get();
}

// Faction 1 counts as the player's side until playerAttacked is set.
bool AI::HostileToPlayer() const {
    return factionNum != 1 || playerAttacked;
}

float AI::PlayerQuarterHeight() const {
    return FPSWalker && FPSWalker->capsule ? FPSWalker->capsule->height * 0.25f : 0.0f;
}

Vector3 AI::PlayerAimPoint() const {
    // Without a player the last known point is returned, so a caller still has somewhere to aim.
    if (!playerTransform) return lastVisibleTargetPosition;
    return playerTransform->position() + playerTransform->up() * PlayerQuarterHeight();
}

// Does not test for null; the caller has to hold a target.
Vector3 AI::AimPointOf(Transform* t) const {
    return t->position() + t->up() * targetEyeHeight;
}

Transform* AI::LeanTransform() const {
    return FPSWalker && FPSWalker->leanObj ? FPSWalker->leanObj->transform() : nullptr;
}

// A clip the character does not have is ignored and the current one plays on, so callers can name
// clips that only some kinds have.
void AI::Crossfade(const char* clip, float fade) {
    Animation* anim = AnimationComponent;
    if (anim && anim->GetState(clip)) anim->CrossFade(clip, fade);
}

void AI::AnimatorBool(const char* name, bool value) {
    if (AnimatorComponent) AnimatorComponent->SetBool(name, value);
}
