/*
 * Takes hits on a character and carries it from full hit points to a dead body. ApplyDamage is the
 * way in: it may change the character's target, plays a flinch, subtracts by kind of character
 * and, at zero, runs DeathStep, which settles counters and rewards before handing over to
 * RagDollDie or Die. OnEnable has to run first, since it gathers the AI, player and rigid bodies
 * the rest relies on. The timed routines share the down, fall and crawling flags with the hit
 * code, which reads them to refuse damage or reactions. swatdead and orderdead skip the rewards
 * but end in the same two death methods.
 */
#include "game/npc/CharacterDamage.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/StoreKeys.h"
#include "game/npc/AI.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/NPCAttack.h"
#include "game/npc/NPCRegistry.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/RemoveBody.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/MiniMapItem.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(CharacterDamage, Behaviour) {
    FIELDS(AIComponent, WeaponEffectsComponent, RemoveBodyComponent, hitPoints, initialHitPoints, gunItem,
           gunObj, gunInst, gunStayTime, AnimationComponent, AnimatorComponent, bodies, ragdollActive,
           ragdollState, down, fall, crawling, craw1, die, deadnpc, deadReplacement, dead, dieSound, teleport,
           removeBody, robot, deathExplosive, vehicle, attackerPos2, attackDir2, explosionCheck, raymask,
           myTransform, playerObj, fps, tyrantwait, delaygshot, gshotint, vocalFx, attackForce, Score, Blood,
           Headshot, Headshotcheck, jumping1, notParent, init, sloMoKillChance, sloMoDeathChance,
           sloMoBackstab, sloMoDeathTime, sloMoBackstabTime);
    METHODS(Die, swatdead, orderdead, delaysound2normal, delayinit, delaygshotie, defense2, up, defense,
            delaysound, delaysound2, delayrobotdead);
}

namespace {

// The threshold is tested twice on a hit: TurnOnAttacker takes the hit points from before it,
// DamageByKind those after it, to decide whether a weakened zombie may fall.
constexpr float kTurnThreshold =
    0.65f;  // below this share of its hit points a character turns on its attacker
constexpr float kPlayerEyeShare = 0.25f;        // of the player's capsule height
constexpr float kExplosionMultiplier = 101.0f;  // police and zombies take the damage plus 100 times it
constexpr int kFallChances = 11;                // a whole number 0 to 10 ...
constexpr int kFallAtMost = 7;                  // ... of 7 or below falls
constexpr int kBlockChances = 101;
constexpr int kBlockAtMost = 20;
constexpr float kFlinchCooldown = 1.0f;
constexpr float kTyrantHold = 2.0f;
constexpr float kFallTime = 1.3f;
constexpr float kLieTime = 10.0f;
constexpr float kBlockTime = 1.0f;
constexpr float kJumpTime = 0.5f;
constexpr int kSideJumpMin = 3;
constexpr int kSideJumpMax = 5;
constexpr int kSideJumpRightAtMost = 5;
constexpr float kReferenceDelay = 1.0f;
constexpr float kVoiceDelay = 0.1f;
constexpr float kRobotDieDelay = 1.0f;
constexpr float kVoiceMaxDistance = 50.0f;
constexpr float kVoicePitchMin = 0.94f;
constexpr float kOfficerRemoval = 1000.0f;
constexpr int kGoreChances = 10;
constexpr int kGoreBelow = 3;
constexpr float kBonusMoneyDivisor = 10.0f;
constexpr float kBonusSecondsDivisor = 100.0f;
constexpr int kSurvivalScore = 25;
constexpr int kSurvivalRobotScore = 75;
constexpr int kAssaultScore = 1;
constexpr float kPushRadius = 0.2f;
constexpr float kPushDistance = 750.0f;
constexpr float kPushImpulse = 10.0f;
constexpr float kBlastPushMin = 4.5f;
constexpr float kBlastPushMax = 7.5f;
const Vector3 kBlastPushOffset(0.0f, -2.5f, 0.0f);
const Vector3 kWreckVelocity(0.0f, 20.0f, 0.0f);
const Vector3 kOtherVehiclePartPosition(0.0f, 26.8f, 0.0f);
const Vector3 kLyingCentre(0.0f, -1.0f, 0.0f);
const Vector3 kLyingSize(1.0f, 2.0f, 1.0f);
const Vector3 kCrawlingCentre(0.0f, 0.0f, 1.0f);
const Vector3 kCrawlingSize(1.0f, 1.0f, 2.0f);
const Vector3 kGunDropTurn(0.0f, 180.0f, 180.0f);
constexpr float kGunDropForward = 0.35f;

// The counters a death lowers on the player, by the character's kind flag.
struct KindCounter {
    // Pointers to members let one loop in LowerCountersByKind serve all kinds; number is null
    // where a kind has no second counter.
    bool AI::*flag;
    int FPSPlayer::*live;
    int FPSPlayer::*number;
};

// A character with several of these flags lowers the counters of each, because the loop over the
// table does not stop at a match.
const std::array<KindCounter, 9> kKindCounters{{
    {&AI::watcher, &FPSPlayer::eyes, &FPSPlayer::watchernumber},
    {&AI::infernal, &FPSPlayer::infernaldog, &FPSPlayer::infernalnumber},
    {&AI::horror, &FPSPlayer::ripper, &FPSPlayer::rippernumber},
    {&AI::dog, &FPSPlayer::dogzombie, nullptr},
    {&AI::katana, &FPSPlayer::destroyer, &FPSPlayer::destroyernumber},
    {&AI::fighterbool, &FPSPlayer::rock, &FPSPlayer::rocknumber},
    {&AI::tyrantbool, &FPSPlayer::assassin, &FPSPlayer::assassinnumber},
    {&AI::zombienormal, &FPSPlayer::zombienormal, nullptr},
    {&AI::soldier, &FPSPlayer::soldier, nullptr},
}};

GameObject* ChildObject(const Transform* parent, int index) {
    if (!parent || index >= parent->childCount()) return nullptr;
    return parent->GetChild(index)->gameObject();
}

void Restart(GameObject* go) {
    WeaponEffects::RestartEffect(go);
}

void RemoveIcon(GameObject* holder) {
    if (auto* item = holder ? holder->GetComponent<MiniMapItem>() : nullptr) item->DestroyItem(true);
}

// A level-mode pop-up shows its text on a text element on child 0 of its child 0.
void ShowPopUp(GameObject* popUp, const std::string& text) {
    if (!popUp) return;
    Restart(popUp);
    GameObject* holder = ChildObject(popUp->transform(), 0);
    GameObject* label = holder ? ChildObject(holder->transform(), 0) : nullptr;
    if (auto* t = label ? label->GetComponent<Text>() : nullptr) t->text = text;
}

void AddGold(int amount) {
    KeyValueStore::SetInt(StoreKeys::kGoldLevel, KeyValueStore::GetInt(StoreKeys::kGoldLevel) + amount);
}

}  // namespace

// ---- Set-up -------------------------------------------------------------------------------------------

void CharacterDamage::OnEnable() {
    // Runs anew for each life from the pool, so what a fall or death left in these flags is
    // cleared first.
    down = fall = craw1 = die = deadnpc = false;
    myTransform = transform();
    RemoveBodyComponent = GetComponent<RemoveBody>();
    // The removal of an earlier life must not take the character again once it is handed out anew.
    if (RemoveBodyComponent) RemoveBodyComponent->SetEnabled(false);
    if (!AIComponent) AIComponent = GetComponent<AI>();
    if (!AIComponent)
        Debug::LogWarning("CharacterDamage: no AI on '" + gameObject()->name() + "'; its hits are ignored");
    hitPoints = initialHitPoints;
    bodies.clear();
    // The list includes bodies on inactive children. Its size later decides how the character
    // dies: two or more make a ragdoll, one or none goes to Die().
    for (Rigidbody* body : GetComponentsInChildren<Rigidbody>(true)) bodies.push_back(body);
    if (!playerObj) {
        GameObject* cam = GameObject::Find("Main Camera");
        CameraControl* control = cam ? cam->GetComponent<CameraControl>() : nullptr;
        if (control) playerObj = control->playerObj;
        if (playerObj) fps = playerObj->GetComponent<FPSPlayer>();
    }
    if (fps) WeaponEffectsComponent = fps->WeaponEffectsComponent;
    AnimatorComponent = GetComponentInChildren<Animator>(true);
    AnimationComponent = GetComponentInChildren<Animation>(true);
    PrepareVocalFx();
    // defense() moves this collider to kDeadLayer for two seconds, so a new life sets
    // kCharacterLayer again whatever the last one left.
    if (AIComponent && (AIComponent->defensezombie || AIComponent->tyrant))
        SetChildColliderLayer(kBlockColliderChild, kCharacterLayer);
    PrepareVehicleParts();
    StartRoutine("delayinit", delayinit());
}

// One voice source per character, kept across its lives in the pool.
void CharacterDamage::PrepareVocalFx() {
    // Only the first life adds the source. The settings below are written each time, as defense()
    // and PlayDeathVoice() change the pitch.
    if (!vocalFx) vocalFx = gameObject()->AddComponent<AudioSource>();
    vocalFx->spatialBlend = 1.0f;
    vocalFx->volume = 1.0f;
    vocalFx->pitch = 1.0f;
    vocalFx->dopplerLevel = 0.0f;
    vocalFx->bypassEffects = vocalFx->bypassListenerEffects = vocalFx->bypassReverbZones = true;
    vocalFx->maxDistance = kVoiceMaxDistance;
    vocalFx->rolloffMode = AudioRolloffMode::Linear;
    vocalFx->playOnAwake = false;
}

// A car's movable part is the child itself, another vehicle's is that child's first child. Either
// is put back in its resting pose with its collider off and its body kinematic, until
// ReleaseWreckParts() picks the same part at death and lets it loose.
void CharacterDamage::PrepareVehicleParts() {
    if (!AIComponent || !AIComponent->vehicle) return;
    GameObject* part = ChildObject(transform(), kVehiclePartChild);
    if (part && !AIComponent->vehiclecar) part = ChildObject(part->transform(), 0);
    if (!part) return;
    part->transform()->SetLocalPosition(AIComponent->vehiclecar ? Vector3::zero : kOtherVehiclePartPosition);
    part->transform()->SetLocalRotation(Quaternion::identity);
    if (AIComponent->vehiclecar) part->SetLayer(kCharacterLayer);
    if (auto* box = part->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (auto* body = part->GetComponent<Rigidbody>()) body->isKinematic = true;
}

// Whatever hitPoints holds one second after enabling becomes the full value that the threshold,
// the kill bonus and the next OnEnable() use.
Routine CharacterDamage::delayinit() {
    co_await WaitForSeconds(kReferenceDelay);
    initialHitPoints = hitPoints;
}

// A switch with two settings. The first freezes the ragdoll parts and shows the held gun; the
// second, with ragdollActive set while ragdollState is still true, releases them. ragdollState
// flips each time, so a repeated call with unchanged ragdollActive does nothing.
void CharacterDamage::Start() {
    if (robot || bodies.size() < 2) return;
    if (!ragdollActive && !ragdollState) {
        for (Rigidbody* body : bodies) {
            if (!body) continue;
            body->isKinematic = true;
            if (auto* c = body->GetComponent<Collider>()) c->SetEnabled(false);
        }
        if (gunObj) gunObj->gameObject()->SetActive(true);
        // Comes after the loop because the character's own body may be in the list, in which case
        // its collider was just switched off.
        if (auto* own = GetComponent<Collider>()) own->SetEnabled(true);
        ragdollState = true;
    } else if (ragdollActive && ragdollState) {
        const Collider* playerCapsule = fps && fps->FPSWalkerComponent && fps->FPSWalkerComponent->enabled()
                                            ? fps->FPSWalkerComponent->capsule.get()
                                            : nullptr;
        // The limbs collide with one another again, while the player's capsule passes through
        // them. Starting j at i + 1 sets each pair once: three parts give 0-1, 0-2 and 1-2.
        if (AIComponent) {
            const auto& parts = AIComponent->colliders;
            for (size_t i = 0; i < parts.size(); ++i) {
                for (size_t j = i + 1; j < parts.size(); ++j)
                    if (parts[i] && parts[j]) Physics::IgnoreCollision(parts[i].get(), parts[j].get(), false);
                if (parts[i] && playerCapsule) Physics::IgnoreCollision(parts[i].get(), playerCapsule, true);
            }
        }
        for (Rigidbody* body : bodies) {
            if (!body) continue;
            body->isKinematic = false;
            if (auto* c = body->GetComponent<Collider>()) c->SetEnabled(true);
        }
        if (gunObj) {
            gunObj->gameObject()->SetActive(false);
            if (gunItem) {
                const Quaternion turn = gunObj->rotation() * Quaternion::Euler(kGunDropTurn);
                gunInst = Object::Instantiate(
                    gunItem.get(), gunObj->position() + transform()->forward() * kGunDropForward, turn);
                // The dropped pickup removes itself after its stay.
                if (gunInst && gunStayTime > 0.0f) Object::Destroy(gunInst.get(), gunStayTime);
            }
        }
        ragdollState = false;
    }
}

// ---- One hit ------------------------------------------------------------------------------------------

void CharacterDamage::ApplyDamage(float damage, const Vector3& attackDir, const Vector3& attackerPos,
                                  Transform* attacker, bool isPlayer, bool isExplosion,
                                  Rigidbody* /*hitBody*/, float /*bodyForce*/) {
    // At zero or below no further hit counts, which keeps a second one from running DeathStep()
    // again. While fall is set, in the first 1.3 seconds of up() and throughout defense(), hits
    // are dropped entirely.
    if (hitPoints <= 0.0f || fall || !AIComponent) return;
    if (IgnoresAttacker(attacker)) return;
    AI& ai = *AIComponent;
    // Taken before any subtraction: with 100 hit points and hits of 40, the first hit sees 100 and
    // provokes nothing, the second sees 60, under 65, and can turn the character.
    const float before = hitPoints;
    if (attacker && !isExplosion) TurnOnAttacker(attacker, isPlayer, before);
    // Has to precede the subtraction, as Flinch() works out the result from the current hit
    // points.
    if (!ai.granny && !ai.swat) Flinch(damage);
    // In survival mode a granny loses one point per hit whatever the damage; DamageByKind() takes
    // nothing from her unless the swat or zombie flag is set too.
    if (ai.granny && KeyValueStore::GetInt(StoreKeys::kSurvivalMode) == 1) hitPoints -= 1.0f;
    DamageByKind(damage, isExplosion);
    // Stored before DeathStep(), because Die() pushes the replacement body from these values.
    explosionCheck = isExplosion;
    attackerPos2 = attackerPos;
    attackDir2 = attackDir;
    ai.attackedTime = Time::time();
    if (hitPoints <= 0.0f) DeathStep(isPlayer, isExplosion);
}

// Faction 2 cannot hurt anyone but grannies and police.
bool CharacterDamage::IgnoresAttacker(Transform* attacker) const {
    const AI* other = attacker ? attacker->gameObject()->GetComponent<AI>() : nullptr;
    return other && other->factionNum == 2 && !AIComponent->granny && !AIComponent->swat;
}

void CharacterDamage::TurnOnAttacker(Transform* attacker, bool isPlayer, float hitPointsBefore) {
    AI& ai = *AIComponent;
    // An existing quarrel is kept: while damaged is set, later attackers do not change the target
    // here.
    if (ai.damaged || ai.huntPlayer || hitPointsBefore >= kTurnThreshold * initialHitPoints) return;
    if (isPlayer) {
        if (ai.ignoreFriendlyFire || !playerObj) return;
        ai.target = playerObj->transform();
        const FPSRigidBodyWalker* walker = fps ? fps->FPSWalkerComponent.get() : nullptr;
        if (walker && walker->capsule) ai.targetEyeHeight = kPlayerEyeShare * walker->capsule->height;
        ai.playerAttacked = true;
        // Cleared so that an earlier character target does not stay paired with the player's
        // transform.
        ai.TargetAIComponent = nullptr;
        ai.damaged = true;
        return;
    }
    AI* other = attacker->gameObject()->GetComponent<AI>();
    if (!other || other->factionNum == ai.factionNum) return;
    ai.target = attacker;
    ai.TargetAIComponent = other;
    ai.targetEyeHeight = other->eyeHeight;
    ai.damaged = true;
}

void CharacterDamage::Flinch(float damage) {
    // A killing hit stops here without a flinch. DamageByKind() then subtracts as well, so 30
    // points and 40 damage go to 0 and on to -40; the death test accepts anything from zero down.
    if (hitPoints - damage <= 0.0f) {
        hitPoints = 0.0f;
        return;
    }
    AI& ai = *AIComponent;
    const WeaponBehavior* weapon = fps && fps->PlayerWeaponsComponent
                                       ? fps->PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get()
                                       : nullptr;
    const bool swinging = weapon && (weapon->meleeSwingDelay > 0.0f || weapon->meleeActive);
    // A stab in the back during the player's swing hurts without a flinch.
    if ((ai.playerIsBehind && swinging) || down || crawling) return;
    auto flinch = [&] {
        ++gshotint;
        if (ai.AnimationComponent) ai.AnimationComponent->Play("gshot");
    };
    // A tyrant has two gates: tyrantwait shuts for two seconds, delaygshot for one. Hits at 0, 1.5
    // and 2.1 seconds therefore flinch at 0 and 2.1, while another character would flinch at 0 and
    // 1.5.
    if (ai.tyrant) {
        if (!tyrantwait) {
            tyrantwait = true;
            if (!delaygshot) flinch();
            StartRoutine("defense2", defense2());
            if (!delaygshot) StartRoutine("delaygshotie", delaygshotie());
        }
    } else if (!delaygshot) {
        flinch();
        StartRoutine("delaygshotie", delaygshotie());
    }
    if (ai.cancelAttackTaunt && ai.vocalFx) ai.vocalFx->Stop();
}

Routine CharacterDamage::delaygshotie() {
    delaygshot = true;
    co_await WaitForSeconds(kFlinchCooldown);
    if (--gshotint <= 0) delaygshot = false;
}

Routine CharacterDamage::defense2() {
    co_await WaitForSeconds(kTyrantHold);
    tyrantwait = false;
}

// Characters that are neither police nor zombie lose the plain damage. For the others an explosion
// of 5 costs 505, and a hit can also start a fall or a block.
void CharacterDamage::DamageByKind(float damage, bool isExplosion) {
    AI& ai = *AIComponent;
    if (!ai.swat && !ai.zombie) {
        if (!ai.granny) hitPoints -= damage;
        return;
    }
    hitPoints -= isExplosion ? kExplosionMultiplier * damage : damage;
    // A character already in such a move starts no other; two routines would fight over the same
    // flags.
    if (down || crawling) return;
    const bool weakened = initialHitPoints > 0.0f && hitPoints / initialHitPoints < kTurnThreshold;
    // Eight draws in eleven lead to a fall. Setting ai.crawl at once keeps the block below from
    // starting on the same hit. up() leaves it set while defense() clears it, so blocks can recur.
    if (weakened && ai.zombie && !ai.dogzombie && !ai.soldier && !ai.crawl &&
        Random::Range(0, kFallChances) <= kFallAtMost) {
        ai.crawl = true;
        StartRoutine("up", up());
    }
    if (ai.defensezombie && !ai.crawl && Random::Range(0, kBlockChances) <= kBlockAtMost) {
        ai.crawl = true;
        StartRoutine("defense", defense());
    }
}

void CharacterDamage::PlayOnce(const char* clip) const {
    if (AIComponent && AIComponent->AnimationComponent) AIComponent->AnimationComponent->Play(clip);
}

void CharacterDamage::StopAgent() const {
    if (AIComponent && AIComponent->agent && AIComponent->agent->enabled()) AIComponent->agent->Stop();
}

void CharacterDamage::SetChildColliderLayer(int child, int layer) const {
    if (GameObject* go = ChildObject(transform(), child)) go->SetLayer(layer);
}

// Falls for 1.3 seconds, lies for 10, then stands up over another 1.3 or becomes a crawler. down
// covers the whole move, fall only its first part, so the character can be hurt while it lies.
// deadnpc is tested before each clip, as death can come during a wait.
Routine CharacterDamage::up() {
    down = fall = true;
    StopAgent();
    if (!deadnpc) PlayOnce("die");
    co_await WaitForSeconds(kFallTime);
    GameObject* lying = ChildObject(transform(), kFallColliderChild);
    BoxCollider* box = lying ? lying->GetComponent<BoxCollider>() : nullptr;
    if (box) {
        box->center = kLyingCentre;
        box->size = kLyingSize;
    }
    craw1 = true;
    if (AnimationComponent) AnimationComponent->SetEnabled(false);
    fall = false;
    co_await WaitForSeconds(kLieTime);
    // StartDeathRoutine() and RemoveOfficer() set die for a ragdoll character of faction 2 or
    // higher; ending here keeps its animation off instead of raising the corpse.
    if (die) co_return;
    craw1 = false;
    if (AnimationComponent) AnimationComponent->SetEnabled(true);
    // An even chance. Standing up gives the box its kCrawling values after 1.3 seconds; a crawler
    // keeps the lying box and has crawling set, which rules out flinches and further falls.
    if (Random::Range(0, 2) == 0) {
        if (!deadnpc) PlayOnce("standup");
        co_await WaitForSeconds(kFallTime);
        if (box) {
            box->center = kCrawlingCentre;
            box->size = kCrawlingSize;
        }
        down = false;
    } else {
        crawling = true;
        if (!deadnpc) PlayOnce("crawling");
        down = false;
    }
}

// Blocks for one second, then leaps for another, shifting sideways halfway through the leap. fall
// stays set for the two seconds, so no hit counts, and the block collider sits on kDeadLayer
// meanwhile.
Routine CharacterDamage::defense() {
    down = fall = true;
    StopAgent();
    if (!deadnpc) PlayOnce("defence");
    SetChildColliderLayer(kBlockColliderChild, kDeadLayer);
    co_await WaitForSeconds(kBlockTime);
    if (!deadnpc) PlayOnce("jump");
    co_await WaitForSeconds(kJumpTime);
    if (vocalFx) {
        vocalFx->volume = 1.0f;
        // In slow motion the pitch follows the time scale, so a scale of 0.5 gives a pitch of 0.5;
        // otherwise it varies between 0.94 and 1.
        vocalFx->pitch = Time::timeScale() < 1.0f ? Time::timeScale() : Random::Range(kVoicePitchMin, 1.0f);
        vocalFx->spatialBlend = 1.0f;
        vocalFx->clip = teleport;
    }
    if (!deadnpc) {
        if (vocalFx && teleport) vocalFx->Play();
        const float side = static_cast<float>(Random::Range(kSideJumpMin, kSideJumpMax + 1));
        // The distance is 3, 4 or 5, as the upper bound of the draw is left out. Draws 0 to 5 out
        // of 0 to 10 go right, six in eleven; a distance of 4 to the left becomes -4 along the
        // right axis.
        const float sign = Random::Range(0, kFallChances) <= kSideJumpRightAtMost ? 1.0f : -1.0f;
        transform()->SetLocalPosition(transform()->localPosition() + transform()->right() * (side * sign));
    }
    co_await WaitForSeconds(kJumpTime);
    SetChildColliderLayer(kBlockColliderChild, kCharacterLayer);
    down = fall = false;
    if (AIComponent) AIComponent->crawl = false;
}

// ---- Death --------------------------------------------------------------------------------------------

WeaponEffects* CharacterDamage::effects() {
    if (!WeaponEffectsComponent && fps) WeaponEffectsComponent = fps->WeaponEffectsComponent;
    return WeaponEffectsComponent.get();
}

// Order matters: for grannies, police and zombies deadnpc is set before the death routine starts,
// so a fall or block still running plays no further clip over it.
void CharacterDamage::DeathStep(bool isPlayer, bool isExplosion) {
    AI& ai = *AIComponent;
    if (ai.vehicle) ExplodeVehicle();
    if (ai.granny || ai.swat || ai.zombie) LowerCountersByKind(isPlayer, isExplosion);
    if (ai.vocalFx) ai.vocalFx->Stop();
    if (fps && !fps->pausemusic) fps->initmusic();
    const bool levelOver = KeyValueStore::GetInt(StoreKeys::kEndLevel) != 0;
    if (ai.granny && !levelOver) CountGranny();
    if (!levelOver) {
        PayKillBonus(isPlayer, isExplosion);
        PayLevelScores(isPlayer, isExplosion);
    }
    StartDeathRoutine(isExplosion);
    ReleaseWreckParts();
    if (fps) fps->activespawnerinit();
    if (ai.agent) ai.agent->SetEnabled(false);
    if (ai.targetobjective) {
        ai.targetobjective = false;
        RemoveIcon(ai.targetobj.get());
    }
    // A police vehicle with several bodies that is shot rather than blown up reaches neither Die()
    // nor RagDollDie(), so this call is the one that unregisters it.
    LeaveRegistryAndSpawner();
    // Overrides the removeBody choice made in RagDollDie() or Die(). Once Die() has made a
    // replacement, RemoveBodyComponent is the one found on that body, so the replacement is what
    // gets removed.
    SwitchRemoval(true);
    if (vehicle && fps && !fps->bulleton) {
        fps->bulleton = true;
        fps->bullettimeon();
    }
}

void CharacterDamage::ExplodeVehicle() {
    AI& ai = *AIComponent;
    WeaponEffects* fx = effects();
    if (fx) {
        fx->RestartExplosionSound();
        if (fx->explosion && vehicle) fx->explosion->transform()->SetPosition(vehicle->position());
    }
    RemoveIcon(ChildObject(transform(), kVehicleIconChild));
    if (ai.ordercar && fps) {
        if (ai.ordercararmor)
            --fps->ordercarARMOR;
        else
            --fps->ordercar;
    }
    // Restarted after the move above, so that the explosion appears at the vehicle.
    if (fx) Restart(fx->explosion.get());
    if (fps && fps->police && !ai.ordercar) fps->Updatestarspolice();
}

void CharacterDamage::LowerCountersByKind(bool isPlayer, bool isExplosion) {
    AI& ai = *AIComponent;
    if (ai.swat && !ai.ordercar) {
        if (!vehicle) {
            if (GameObject* body = ChildObject(transform(), 0)) body->SetActive(true);
            if (ai.swatobjgun) ai.swatobjgun->SetActive(false);
        }
        if (fps) {
            // Every officer raised the count when it came, so every officer lowers it when it goes.
            --fps->policeman;
            if (fps->police) {
                fps->policedown();
                // The stars change only for a death by the player or an explosion; the head count
                // falls in any case.
                if (isPlayer || isExplosion) fps->Updatestarspolice();
            }
        }
    }
    if ((ai.zombie || ai.granny) && fps) {
        // Soldiers are left out of zombieglobal but still lower their own counter through the
        // table.
        if (ai.zombie && !ai.soldier) --fps->zombieglobal;
        for (const KindCounter& k : kKindCounters) {
            if (!(ai.*k.flag)) continue;
            --(fps.get()->*k.live);
            if (k.number) --(fps.get()->*k.number);
        }
        if (!ai.dogzombie)
            if (GameObject* body = ChildObject(transform(), 0)) body->SetActive(true);
    }
    ClearLifeBar();
    deadnpc = true;
}

void CharacterDamage::ClearLifeBar() const {
    if (AIComponent->lifebarfinish) AIComponent->lifebarfinish->SetFillAmount(0.0f);
    if (AIComponent->lifebarobj) AIComponent->lifebarobj->SetActive(false);
}

void CharacterDamage::CountGranny() {
    const int left = KeyValueStore::GetInt(StoreKeys::kGrannyNumber) - 1;
    KeyValueStore::SetInt(StoreKeys::kGrannyNumber, left);
    GameObject* label = fps && fps->grannys ? ChildObject(fps->grannys->transform(), 0) : nullptr;
    if (auto* t = label ? label->GetComponent<Text>() : nullptr) t->text = "x" + std::to_string(left);
}

void CharacterDamage::PayKillBonus(bool isPlayer, bool isExplosion) {
    const AI& ai = *AIComponent;
    if (!(ai.zombie || ai.ordercar) || !(isPlayer || isExplosion) || !fps) return;
    if (WeaponEffects* fx = effects(); fx && fx->money) {
        fx->money->transform()->SetPosition(transform()->position());
        Restart(fx->money.get());
    }
    // The bonus rests on the full hit points, not on the damage done: 500 give 5 seconds and 50
    // money. Both fields are overwritten, so they hold the bonus of one kill only.
    fps->timeseconds = Mathf::RoundToInt(initialHitPoints / kBonusSecondsDivisor);
    fps->timemoney = Mathf::RoundToInt(initialHitPoints / kBonusMoneyDivisor);
    ++fps->timeshot;
    fps->updatemissiontime();
}

void CharacterDamage::PayLevelScores(bool isPlayer, bool isExplosion) {
    const AI& ai = *AIComponent;
    // An explosion counts as the player's own kill whoever caused it, since isExplosion alone
    // makes this true.
    const bool ownKill = isPlayer || isExplosion;
    if (KeyValueStore::GetInt(StoreKeys::kAssault) == 1 && !ownKill) {
        ShowPopUp(fps ? fps->ScoreGranny.get() : nullptr, "+1 KILL");
        AddGold(kAssaultScore);
    }
    if (KeyValueStore::GetInt(StoreKeys::kSurvivalMode) == 1 && !ai.granny) {
        // A survival kill by anyone pays 25, or 75 for a robot or alien; the killer only decides
        // which pop-up shows it.
        const int score = ai.robot || ai.alien ? kSurvivalRobotScore : kSurvivalScore;
        GameObject* popUp = fps ? (ownKill ? fps->Score.get() : fps->ScoreGranny.get()) : nullptr;
        std::string text = std::to_string(score);
        text.insert(text.begin(), '+');  // GCC 12 at -O3 takes "+" + string for an overlapping copy
        ShowPopUp(popUp, text);
        AddGold(score);
    }
}

void CharacterDamage::StartDeathRoutine(bool isExplosion) {
    const AI& ai = *AIComponent;
    bool gore = false;
    // With blood on, explosions give gore except for a robot that is not an alien, and other
    // deaths do so three times in ten for non-robots. A robot that is also an alien bursts only in
    // explosions.
    if (KeyValueStore::GetInt(StoreKeys::kBlood) == 1) {
        const bool plainRobot = ai.robot && !ai.alien;
        gore = (isExplosion && !plainRobot) || (Random::Range(0, kGoreChances) < kGoreBelow && !ai.robot);
    }
    if (gore)
        StartRoutine("delaysound2", delaysound2());
    else
        StartRoutine("delaysound", delaysound());
    if (bodies.size() <= 1) {
        Die();
        return;
    }
    if (ragdollActive) return;
    if (ai.factionNum >= 2) die = true;
    // A police vehicle that is shot fits neither case and gets no ragdoll; ReleaseWreckParts()
    // lets its part loose instead.
    if (isExplosion || !ai.swat) {
        RagDollDie(nullptr, 0.0f);
    } else if (!ai.vehicle) {
        Restart(ChildObject(transform(), 0));
        RagDollDie(nullptr, 0.0f);
    }
}

void CharacterDamage::ReleaseWreckParts() {
    AI& ai = *AIComponent;
    if (!ai.vehicle) return;
    GameObject* part = ChildObject(transform(), kVehiclePartChild);
    if (ai.vehiclecar) {
        if (part) {
            part->SetLayer(kDeadLayer);
            if (auto* box = part->GetComponent<BoxCollider>()) box->SetEnabled(true);
            if (auto* body = part->GetComponent<Rigidbody>()) {
                // Has to come before the velocity, which does not move a body that is still
                // kinematic. The part then flies up at 20 units per second.
                body->isKinematic = false;
                body->SetVelocity(kWreckVelocity);
            }
        }
        if (fps) (ai.ordercar ? fps->ordercaractive : fps->copcaractive) = false;
        return;
    }
    GameObject* inner = part ? ChildObject(part->transform(), 0) : nullptr;
    if (!inner) return;
    if (auto* box = inner->GetComponent<BoxCollider>()) box->SetEnabled(true);
    if (auto* body = inner->GetComponent<Rigidbody>()) body->isKinematic = false;
}

// Can run more than once in a death, from Die() or RagDollDie() and again from their callers, so
// unregistering a character twice has to stay harmless.
void CharacterDamage::LeaveRegistryAndSpawner() {
    AI* ai = AIComponent.get();
    if (!ai) return;
    if (ai->NPCRegistryComponent) ai->NPCRegistryComponent->UnregisterNPC(ai);
    if (ai->spawned && ai->NPCSpawnerComponent) ai->NPCSpawnerComponent->UnregisterSpawnedNPC(ai);
}

void CharacterDamage::SwitchRemoval(bool on) const {
    if (RemoveBodyComponent) RemoveBodyComponent->SetEnabled(on);
}

void CharacterDamage::PlayDeathVoice() const {
    if (!vocalFx || !dieSound) return;
    vocalFx->volume = 1.0f;
    vocalFx->pitch = Time::timeScale() < 1.0f ? Time::timeScale() : Random::Range(kVoicePitchMin, 1.0f);
    vocalFx->spatialBlend = 1.0f;
    vocalFx->clip = dieSound;
    vocalFx->Play();
}

// Freezes the pose first and speaks 0.1 seconds later. A dogzombie outside the police keeps its
// animation, since Die() can play a death clip on it.
Routine CharacterDamage::delaysound() {
    const AI* ai = AIComponent.get();
    if (ai && !(ai->dogzombie && !ai->swat) && ai->AnimationComponent)
        ai->AnimationComponent->SetEnabled(false);
    co_await WaitForSeconds(kVoiceDelay);
    if (AIComponent && AIComponent->nearplayer) PlayDeathVoice();
}

// The gore death: away from the player nothing happens; near, the voice and burst play and the
// character is hidden. Vehicles switch to the plain routine, which waits another 0.1 seconds, and
// stay visible.
Routine CharacterDamage::delaysound2() {
    co_await WaitForSeconds(kVoiceDelay);
    const AI* ai = AIComponent.get();
    if (!ai || !ai->nearplayer) co_return;
    if (ai->vehicle) {
        StartRoutine("delaysound", delaysound());
        co_return;
    }
    if (!dieSound && !ai->brian) co_return;
    PlayDeathVoice();
    if (WeaponEffects* fx = effects(); fx && fx->explosiongore) {
        // Placed before the character is moved to its parent's origin below, or the burst would
        // appear there.
        fx->explosiongore->transform()->SetPosition(transform()->position());
        Restart(fx->explosiongore.get());
    }
    transform()->SetLocalPosition(Vector3::zero);
    transform()->SetLocalRotation(Quaternion::identity);
    gameObject()->SetActive(false);
}

void CharacterDamage::delaysound2normal() {
    LeaveRegistryAndSpawner();
    StartRoutine("delaysound2", delaysound2());
}

// Marks the ragdoll as active but leaves the bodies as they are; the branch in Start() that
// releases them tests this flag.
void CharacterDamage::RagDollDie(Rigidbody* /*hitBody*/, float /*bodyForce*/) {
    if (dieSound && AnimatorComponent) AnimatorComponent->SetEnabled(false);
    LeaveRegistryAndSpawner();
    ragdollActive = true;
    if (AIComponent && AIComponent->NPCAttackComponent && AIComponent->NPCAttackComponent->muzzleFlash)
        AIComponent->NPCAttackComponent->muzzleFlash->SetEnabled(false);
    SwitchRemoval(removeBody);
}

void CharacterDamage::Die() {
    const AI* ai = AIComponent.get();
    if (robot && dieSound) {
        if (AnimatorComponent) AnimatorComponent->SetEnabled(false);
        StartRoutine("delayrobotdead", delayrobotdead());
        auto* blast = deathExplosive ? deathExplosive->GetComponent<ExplosiveObject>() : nullptr;
        if (blast) {
            blast->SetEnabled(true);
            StartRoutine(blast->Detonate());
        }
        if (removeBody) SwitchRemoval(true);
    }
    if (ai && ai->dogzombie) {
        if (ai->AnimationComponent) ai->AnimationComponent->Stop();
        if (AnimatorComponent) AnimatorComponent->SetEnabled(false);
        PlayOnce("die");
        if (removeBody) SwitchRemoval(true);
    }
    LeaveRegistryAndSpawner();
    if (!deadReplacement) return;
    RemoveBody::ReleaseArrows(gameObject());
    GameObject* body =
        Object::Instantiate(deadReplacement.get(), transform()->position(), transform()->rotation());
    if (!body) return;
    dead = body->transform();
    // From here on removal applies to the new body; OnEnable() points the field back at the
    // character's own component.
    RemoveBodyComponent = body->GetComponent<RemoveBody>();
    CopyTransformsRecurse(transform(), dead.get());
    const Collider* capsule =
        fps && fps->FPSWalkerComponent ? fps->FPSWalkerComponent->capsule.get() : nullptr;
    if (capsule)
        for (Collider* c : body->GetComponentsInChildren<Collider>(true))
            Physics::IgnoreCollision(c, capsule, true);
    PushDeadBody();
    SwitchRemoval(removeBody);
}

Routine CharacterDamage::delayrobotdead() {
    co_await WaitForSeconds(kRobotDieDelay);
    PlayOnce("die");
}

// Needs dead to be set, as Die() does beforehand. It first follows the line of the last hit to a
// body on the layers of raymask; failing that, an explosion pushes each body, and another hit only
// the one named Chest.
void CharacterDamage::PushDeadBody() {
    RaycastHit hit;
    if (Physics::SphereCast(attackerPos2, kPushRadius, attackDir2, hit, kPushDistance, raymask.value) &&
        hit.rigidbody() && attackDir2.x != 0.0f) {
        hit.rigidbody()->AddForce(attackDir2 * kPushImpulse, ForceMode::Impulse);
        return;
    }
    const Vector3 here = transform()->position();
    for (Rigidbody* body : dead->GetComponentsInChildren<Rigidbody>(true)) {
        if (explosionCheck) {
            // The offset lowers the blast's origin and so tilts the push upwards. With the blast 3
            // units to the side at equal height, the vector is 3 across and 2.5 up, giving a
            // direction of about 0.77 across and 0.64 up.
            const Vector3 away = (here - (attackerPos2 + kBlastPushOffset)).normalized();
            body->AddForce(away * Random::Range(kBlastPushMin, kBlastPushMax), ForceMode::Impulse);
        } else if (body->gameObject()->name() == "Chest") {
            body->AddForce((here - attackerPos2).normalized() * kPushImpulse, ForceMode::Impulse);
        }
    }
}

// Matches bones by name and sets a parent before its children, because moving the parent carries
// them along. A target bone without a namesake keeps its place under its parent; among several
// namesakes the first is used.
void CharacterDamage::CopyTransformsRecurse(Transform* src, Transform* dst) {
    if (!src || !dst) return;
    dst->SetPosition(src->position());
    dst->SetRotation(src->rotation());
    for (int i = 0; i < dst->childCount(); ++i) {
        Transform* child = dst->GetChild(i);
        for (int j = 0; j < src->childCount(); ++j) {
            if (src->GetChild(j)->gameObject()->name() != child->gameObject()->name()) continue;
            CopyTransformsRecurse(src->GetChild(j), child);
            break;
        }
    }
}

// ---- Removals by the character's tick -----------------------------------------------------------------

void CharacterDamage::swatdead() {
    if (!AIComponent) return;
    const AI& ai = *AIComponent;
    // Hit points of up to 1000 end at zero or below, which makes ApplyDamage() ignore later hits.
    // DeathStep() is not run, so this removal pays no bonus or score and changes no stars.
    hitPoints -= kOfficerRemoval;
    if (ai.granny || ai.swat) {
        if (ai.swat) {
            if (fps) --fps->policeman;
            if (!ai.vehicle) Restart(ChildObject(transform(), 0));
        }
        ClearLifeBar();
    }
    if (fps) fps->copcaractive = false;
    RemoveOfficer();
}

// Works like swatdead() but lowers the soldier and ordercar counters; an ordercar with
// ordercararmor counts on ordercarARMOR alone.
void CharacterDamage::orderdead() {
    if (!AIComponent) return;
    const AI& ai = *AIComponent;
    hitPoints -= kOfficerRemoval;
    if (fps) {
        if (ai.soldier) --fps->soldier;
        if (ai.ordercar) {
            if (ai.ordercararmor)
                --fps->ordercarARMOR;
            else
                --fps->ordercar;
        }
    }
    if (!ai.vehicle) Restart(ChildObject(transform(), 0));
    ClearLifeBar();
    if (fps) fps->ordercaractive = false;
    RemoveOfficer();
}

// Shared end of swatdead() and orderdead(), which have checked AIComponent beforehand. It repeats
// the closing steps of DeathStep() and starts no second ragdoll if one is active.
void CharacterDamage::RemoveOfficer() {
    AI& ai = *AIComponent;
    if (vehicle) RemoveIcon(ChildObject(transform(), kVehicleIconChild));
    if (ai.vocalFx) ai.vocalFx->Stop();
    if (bodies.size() <= 1) {
        Die();
    } else if (!ragdollActive) {
        if (ai.factionNum >= 2) die = true;
        RagDollDie(nullptr, 0.0f);
    }
    if (fps) fps->activespawnerinit();
    if (ai.agent) ai.agent->SetEnabled(false);
    LeaveRegistryAndSpawner();
    SwitchRemoval(true);
}
