/*
 * Keeps a character's working state in fields of one object, and the methods pass results to each
 * other through those fields instead of return values. A sight pass reads the target and leaves
 * its verdict in flags, which the watching and attacking routines can then act on. Life begins
 * with an enable, and the loops and the tick come up a second later, so values the tick owns, such
 * as the run speed, still hold their defaults until then. Times are stored as moments on the game
 * clock, not as countdowns.
 */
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
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

// These types appear below just as Ref arguments and pointers, so their names are enough here;
// code that uses their members includes the headers itself.
class CharacterDamage;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class NPCAttack;
class NPCRegistry;
class NPCSpawner;
class PlayerWeapons;
class Transform;
class WaypointGroup;
class WeaponBehavior;

// A non-player character's behaviour: kind, faction, targets, movement, patrol, voice and the
// per-character tick.
class AI : public Behaviour {
  public:
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
    Ref<FPSRigidBodyWalker> FPSWalker;
    Ref<Transform> playerTransform;
    Ref<GameObject> cameraobj;
    Ref<Camera> cameracamera;
    Ref<Transform> cameraTransform;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<WeaponBehavior> WeaponBehaviorComponent;
    Ref<NPCRegistry> NPCRegistryComponent;
    Ref<NPCAttack> NPCAttackComponent;
    Ref<CharacterDamage> CharacterDamageComponent;
    Ref<NPCSpawner> NPCSpawnerComponent;
    Ref<AI> TargetAIComponent;
    Ref<NavMeshAgent> agent;
    std::vector<Ref<Collider>> colliders;
    Ref<Transform> myTransform;
    Ref<Animation> AnimationComponent;
    Ref<Animator> AnimatorComponent;
    Ref<Transform> objectWithAnims;
    bool useStateAnimator = false;
    Ref<AudioSource> vocalFx;
    Ref<AudioSource> footstepsFx;
    Ref<GameObject> lifebarobj;
    Ref<GameObject> lifebarobjfisnish;
    // Its fill amount is the hit points left divided by the full life of the character's kind: 100
    // left of 400 gives 0.25.
    Ref<Image> lifebarfinish;
    float heightbar = 0.0f;
    bool disablelifebar = false;
    Ref<GameObject> objective;
    Ref<GameObject> targetobj;
    bool targetobjective = false;
    Ref<GameObject> swatobjgun;
    Ref<Transform> swatgunpoint;
    Ref<GameObject> swatskin;
    Ref<GameObject> beam;
    Ref<GameObject> vehiclecarcollider;
    Ref<BoxCollider> locationdamagecoll;
    // Kind flags combine and do not exclude one another: a tyrant has both zombie and tyrant set.
    // The more specific flag has to win, since 100 hit points fill half the bar of a plain zombie
    // but a thirtieth of a tyrant's.
    bool zombie = false;
    bool zombienormal = false;
    bool dogzombie = false;
    bool dog = false;
    bool tyrant = false;
    bool tyrantbool = false;
    bool infernal = false;
    bool watcher = false;
    bool fighter = false;
    bool fighterbool = false;
    bool horror = false;
    bool katana = false;
    bool defensezombie = false;
    bool soldier = false;
    bool swat = false;
    bool swatarmor = false;
    bool vehicle = false;
    bool vehiclecar = false;
    bool carcopnormal = false;
    bool helicopter = false;
    // Set together with vehicle. It keeps the car in the world when the player's policefloat is 0,
    // a level at which a plain vehicle is removed.
    bool ordercar = false;
    bool ordercararmor = false;
    bool golfcar = false;
    bool robot = false;
    bool alien = false;
    bool granny = false;
    bool brian = false;
    // Decides who is an enemy: with 1 a character leaves the player alone even at close range,
    // with 2 it attacks. The default is therefore the peaceful side.
    int factionNum = 1;
    bool ignoreFriendlyFire = false;
    bool playerAttacked = false;
    bool damaged = false;
    // Lets the character set out for the player without having seen or heard them first.
    bool huntPlayer = false;
    bool followPlayer = false;
    bool followOnUse = false;
    bool leadPlayer = false;
    bool orderedMove = false;
    float commandedTime = 0.0f;
    float talkedTime = 0.0f;
    // Grows with each command, including those that come too soon to change following, and returns
    // to 0 when the joke plays.
    int jokeCount = 0;
    bool followed = false;
    Ref<WaypointGroup> waypointGroup;
    Ref<Transform> curWayPoint;
    int firstWaypoint = 1;
    bool walkOnPatrol = true;
    bool patrolOnce = false;
    bool countBackwards = false;
    bool standWatch = false;
    // The default lasts until the first tick, which replaces it with the speed of the distance
    // band: on foot 2 near the player and 45 far away.
    float runSpeed = 6.0f;
    // Characters on foot keep their own value, while for vehicles the tick overwrites it with the
    // band speed.
    float walkSpeed = 1.0f;
    float speedAmt = 1.0f;
    float lastRunTime = 0.0f;
    float pickNextDestDist = 2.5f;
    // The home a character walks back to after losing its target. A guard that reaches the post of
    // a one-point route takes that post as its new home.
    Vector3 startPosition;
    Vector3 upVec;
    float walkAnimSpeed = 1.0f;
    float runAnimSpeed = 1.0f;
    float shootAnimSpeed = 1.0f;
    bool turning = false;
    bool cancelRotate = false;
    bool initsearch = false;
    bool speedactive = false;
    float shootRange = 15.0f;
    float attackRange = 30.0f;
    // The range in use, derived from attackRange, which stays unchanged so that the widened value
    // can fall back. A base of 10 becomes 60 after a hurt and is 10 again once the hurt is over 6
    // s old.
    float attackRangeAmt = 30.0f;
    float listenRange = 30.0f;
    float sneakRangeMod = 0.4f;
    float shootAngle = 3.0f;
    float delayShootTime = 0.35f;
    float shotDuration = 0.0f;
    float randShotDelay = 0.75f;
    float eyeHeight = 0.4f;
    float attackTime = -16.0f;
    bool attackFinished = true;
    // Time of the last hurt. A fresh value lets the character notice a player behind its back and
    // widens the range in use.
    float attackedTime = 0.0f;
    float spawnTime = 0.0f;
    // A point in time, not a length: hearing a shot at time 20 sets it to 26.
    float timeout = 0.0f;
    float targetDistance100 = 0.0f;
    // Empty when there is nobody to attack; the attack loop clears it when the target gets out of
    // range.
    Ref<Transform> target;
    bool targetVisible = false;
    Vector3 targetPos;
    float targetDistance = 0.0f;
    Vector3 targetDirection;
    float targetEyeHeight = 0.0f;
    Vector3 lastVisibleTargetPosition;
    bool pursueTarget = false;
    bool heardPlayer = false;
    bool heardTarget = false;
    bool sightBlocked = false;
    // Tells why a sight pass failed: set when the player stands behind the character, but left
    // false when a ray was blocked.
    bool playerIsBehind = false;
    // results of the last ray casts; run-time only
    std::vector<RaycastHit> hits;
    // result of the last ray cast; run-time only
    RaycastHit attackHit;
    // Each shift selects one layer by its index, so the mask covers layers 0, 10, 11, 13 and 20,
    // and a collider on another layer is not hit.
    LayerMask searchMask = LayerMask((1 << 0) | (1 << 10) | (1 << 11) | (1 << 13) | (1 << 20));
    float vocalVol = 0.7f;
    Ref<AudioClip> stayFx1;
    Ref<AudioClip> stayFx2;
    Ref<AudioClip> followFx1;
    Ref<AudioClip> followFx2;
    Ref<AudioClip> moveToFx1;
    Ref<AudioClip> moveToFx2;
    Ref<AudioClip> jokeFx;
    Ref<AudioClip> jokeFx2;
    // The count has to exceed this number, so with 33 the joke comes on the 34th command.
    int jokeActivate = 33;
    // Holds the time at which the joke was started, despite reading like a flag.
    float jokePlaying = 0.0f;
    std::vector<Ref<AudioClip>> tauntSnds;
    std::vector<Ref<AudioClip>> alertSnds;
    bool cancelAttackTaunt = false;
    float lastTauntTime = 0.0f;
    float tauntDelay = 2.0f;
    float tauntChance = 0.5f;
    float alertVol = 0.7f;
    bool alertTaunt = false;
    std::vector<Ref<AudioClip>> footSteps;
    float footStepVol = 0.5f;
    float walkStepTime = 1.0f;
    float stepInterval = 0.0f;
    bool spawned = false;
    bool collisionState = false;
    // Set by the tick from the distance to the player. While it is set, a wall between the two
    // does not hide the player from a sight pass.
    bool nearplayer = false;
    bool initrange = false;
    bool checkvelocitycar = false;
    bool initfoot = false;
    // True during the walk to the shore point while the player is in the water; it drops back to
    // false before the loops start over.
    bool gotobool = false;
    bool changenight = false;
    bool crawl = false;
    bool up = false;
    bool shootlong = false;
    Ref<CharacterDamage> TargetCharacterDamageComponent;
    Ref<GameObject> weaponObj;
    float animSpeed = 0.0f;
    bool recycleNpcObjOnDeath = false;
    float randomSpawnChance = 1.0f;
    float idleYaw = 0.0f;
    float movingYaw = 0.0f;
    float yawAmt = 0.0f;
    bool playerFollow = false;
    float runStepTime = 1.0f;
    float stepTime = 0.0f;
    float tauntVol = 0.7f;
    float lastVisibleTime = 0.0f;
    float targetRadius = 0.0f;
    bool damagedState = false;
    float lastDamageTime = 0.0f;
    Ref<GameObject> newspaper;
    Ref<GameObject> swatgun;
    bool drawDebugGizmos = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The beginning of a character's life: 1 s after it, the agent is on and the loops and the tick run.
    Routine delayspawn();
    void SpawnNPC();
    Routine lifebar();
    Routine PlayFootSteps();
    Routine delaywater();
    void SetSpeed(float speed);
    Routine delayspeed(float speed);
    Routine delayappearswat();

    // Makes one pass without waiting and returns nothing; callers read targetVisible,
    // playerIsBehind and heardPlayer afterwards. Hearing a shot also points target at the player
    // and extends timeout.
    void CanSeeTarget();
    Routine StandWatch();
    // Takes over from the watch loop once a target is found, and ends with the target cleared when
    // it gives up.
    Routine AttackTarget();
    Routine Shoot();
    Routine Shoot2();
    Routine Shoot3();
    void TravelToPoint(Vector3 position);
    void SearchTarget();
    Routine RotateTowards(Vector3 position, float rotationSpeed, float turnTimer, bool attacking);
    // Also reached by name through SendMessage, so renaming it or adding a parameter would break
    // the player's use action without a compile error.
    void CommandNPC();
    void GoToPosition(Vector3 position, bool runToPos);
    void ChangeFaction(int factionChange);
    void shoottaxi();

    Routine Patrol();
    // Walks the route back and forth. The same waypoint can lead either way, as 2 of 0 to 3 goes
    // to 3 on the way out and to 1 on the way back, so the direction has to survive between calls.
    Transform* PickNextWaypoint(Transform* currentWaypoint, int curWaypointNumber);

    bool IsDead() const;
    bool IsDown() const;
    // The point characters aim at on the player: a quarter of the capsule's height above its origin.
    Vector3 PlayerAimPoint() const;
    float PlayerQuarterHeight() const;
    bool PlayerInCar() const;
    bool TargetIsPlayer() const;

  private:
    void LinkPlayer();
    void SetUpAnimation();
    void SetUpLifeBar();
    void SetUpAudio(AudioSource* source, float volume) const;
    void ToggleKindChildren();
    void RegisterSelf();
    Routine Hunt();
    Routine BeginOwnLife();
    void StartLoop(const char* name, Routine routine);

    bool TickMainStep();
    void TargetPlayerOnBandChange();
    void ApplyBandSpeed(float speed, bool vehicleWalkToo);
    float ChaseSpeed() const;
    void ApplyNearBand();
    void ApplyLevelOfDetail(float distance);
    void Hover();
    void FillLifeBar();
    void PlaceLifeBar();
    void UpdateObjectiveMarker(float distance);
    bool EndsOnDeath();
    bool EndsOnPoliceRemoval();
    void UpdatePoliceCar();

    bool StartWaterRetreat();
    void SetCarSpeeds();
    bool HearAndLean(float capsuleHeight);
    void PoliceLostSight();

    void UpdateAttackRange();
    void IgnorePlayerCollisionOnce();
    bool SeesOrHeard() const;
    void LookForTarget();
    bool FollowPlayerStep();
    void ReturnHome();
    bool ShouldAttack(float distance, float aimAngle) const;
    Routine RunAttack(float distance);
    void Taunt();
    bool PlayTaunt(const std::vector<Ref<AudioClip>>& clips);
    void BeginAttackAnimation();
    void PlayAttackClip();
    void MoveTyrantPartTo(int layer);
    void DisarmLongShot();
    void StartTurn(const Vector3& position, float speed, bool attacking);
    void FaceAtOnce(const Vector3& point);

    void CountJoke(float now);
    bool JokeFinished(float now) const;
    void SayOneOf(AudioClip* first, AudioClip* second);
    void Say(AudioClip* clip);

    bool HostileToPlayer() const;
    Vector3 AimPointOf(Transform* t) const;
    Transform* LeanTransform() const;
    void Crossfade(const char* clip, float fade = 0.3f);
    void AnimatorBool(const char* name, bool value);

    bool lifeStarted_ = false;  // delayspawn has run on this enable, by a spawner or by Start
};
