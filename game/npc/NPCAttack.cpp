/*
 * Turns an attack into ray casts, damage, impact effects, sound and muzzle flash. OnEnable caches
 * the components; Fire refuses while reloading, down or dead, then runs a single FireOneShot or
 * the shoot3 burst. FireOneShot picks an aim point, casts a ray to it, takes the first hit outside
 * the character itself and passes it to DamageByLayer, which chooses the receiver from the layer
 * of the object hit. Aim, hits and rolled damage live in members that a later shot overwrites.
 * Flash and tyrant timing run as separate routines beside the shots.
 */
#include "game/npc/NPCAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/npc/AI.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/LeanColliderDamage.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/MineExplosion.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(NPCAttack, Behaviour) {
    FIELDS(AIComponent, CharacterDamageComponent, playerObj, fps2, FPSWalker, WeaponEffectsComponent,
           myTransform, aSource, damage, damageAmt, inaccuracy, burstShots, isMeleeAttack, reloading,
           muzzleFlash, muzzleFlashTransform, firesnd, firesnd2, fireFxRandPitch, fireRate, shootStartTime,
           targetPos, rayOrigin, targetDir, hitObject, shotsFired, mFlashState, range, force, randomShots,
           randBurstState, randShotsAmt, doneShooting, shooting, projectile);
    METHODS(Fire, FireOneShot, shoot3, delayflash, delayflash2, delayattacktyrant);
}

namespace {

constexpr float kExactAimDistance = 2.5f;
constexpr float kBurstGap = 0.1f;
constexpr float kFlashTime = 0.1f;
constexpr float kBurstFlashTime = 0.05f;
constexpr int kBurstFlashes = 3;
constexpr float kTyrantGuard = 2.0f;
constexpr int kTyrantPartChild = 3;
constexpr int kCharacterLayer = 13;
constexpr int kPropLayer = 0;
constexpr int kPlayerLayer = 11;
constexpr int kLeanLayer = 20;
constexpr float kShotLoudness = 0.8f;

// Looks the method up in the registered type, so a name that is not registered gives false at run
// time instead of a compile error. A null target also gives false.
bool CallByName(Component* target, std::string_view method, const MessageArg& arg = {}) {
    if (!target) return false;
    const MethodInfo* info = target->type().FindMethod(method);
    if (!info) return false;
    info->call(target, arg);
    return true;
}

float RandomSpread(float inaccuracy) {
    return Random::Range(-inaccuracy, inaccuracy);
}

}  // namespace

void NPCAttack::OnEnable() {
    myTransform = transform();
    if (muzzleFlash) {
        muzzleFlashTransform = muzzleFlash->transform();
        muzzleFlash->SetEnabled(false);
    }
    // AIComponent comes first because it can supply playerObj, which in turn yields fps2 and,
    // through its weapon object, WeaponEffectsComponent.
    AIComponent = GetComponent<AI>();
    if (!playerObj && AIComponent) playerObj = AIComponent->playerObj;
    if (playerObj) {
        fps2 = playerObj->GetComponent<FPSPlayer>();
        FPSWalker = playerObj->GetComponent<FPSRigidBodyWalker>();
    }
    if (fps2 && fps2->weaponObj) WeaponEffectsComponent = fps2->weaponObj->GetComponent<WeaponEffects>();
    aSource = GetComponent<AudioSource>();
    CharacterDamageComponent = GetComponent<CharacterDamage>();
    shootStartTime = -2.0f * fireRate;
}

bool NPCAttack::Dead() const {
    return CharacterDamageComponent && CharacterDamageComponent->deadnpc;
}

void NPCAttack::Fire() {
    const CharacterDamage* body = CharacterDamageComponent;
    if (reloading || (body && (body->down || body->deadnpc))) return;
    // The value selects the mode and is not a shot count: 0 and 1 give one shot, 2 or more give
    // the three shots of shoot3.
    if (burstShots < 2) {
        FireOneShot();
        StartRoutine(delayflash());
    } else {
        StartRoutine(shoot3());
    }
    if (fps2 && !fps2->pausemusic) fps2->SendMessage("initmusic");
}

void NPCAttack::FireOneShot() {
    AI* ai = AIComponent;
    if (!ai) return;
    if (!myTransform) myTransform = transform();
    if (ai->cancelAttackTaunt && ai->vocalFx) ai->vocalFx->Stop();
    if (ai->tyrant) StartRoutine(delayattacktyrant());
    targetPos = AimPoint();
    rayOrigin = muzzleFlashTransform ? muzzleFlashTransform->position()
                                     : myTransform->position() + Vector3::up * ai->eyeHeight;
    targetDir = (targetPos - rayOrigin).normalized();
    if (muzzleFlashTransform && (!ai->fighter || ai->shootlong) && WeaponEffectsComponent)
        WeaponEffectsComponent->BulletTracers2(targetDir, muzzleFlashTransform->position(), 0.0f, 0.0f,
                                               false);
    // The ray ends at the aim point, so a collider beyond that point is not hit.
    hits = Physics::RaycastAll(rayOrigin, targetDir, Vector3::Distance(rayOrigin, targetPos), ai->searchMask);
    const RaycastHit* hit = FirstHitOutsideSelf();
    hitObject = hit != nullptr;
    if (hit) {
        const int layer = hit->collider->gameObject()->layer();
        // Hits on the player and lean layers are left to DamageByLayer, which picks the player's
        // effect by whether he is driving.
        if (layer != kLeanLayer && layer != kPlayerLayer && WeaponEffectsComponent) {
            const std::string& tag = hit->collider->gameObject()->tag();
            const bool metal = tag == "vehicle" || tag == "Usable";
            RestartImpact(
                metal ? WeaponEffectsComponent->metalImpact : WeaponEffectsComponent->bloodimpactNPC,
                hit->point);
        }
        // Rolled before DamageByLayer, which reads it; damage 10 gives 10 to 20.
        damageAmt = Random::Range(damage, 2.0f * damage);
        DamageByLayer(*hit);
    }
    PlayShotSound();
    mFlashState = true;
    shotsFired += 1;
    SetEnabled(true);
}

// Near targets are hit where they were last seen; farther ones get the spread, and a standing player
// the lift to eye height.
Vector3 NPCAttack::AimPoint() const {
    const AI* ai = AIComponent;
    const Vector3 seen = ai->lastVisibleTargetPosition;
    if (Vector3::Distance(myTransform->position(), seen) <= kExactAimDistance) return seen;
    // The axes are drawn separately: with inaccuracy 0.5 a coordinate moves by up to 0.5 either
    // way whatever the distance, so the angular error shrinks as the range grows.
    const Vector3 spread(RandomSpread(inaccuracy), RandomSpread(inaccuracy), RandomSpread(inaccuracy));
    // NPCRegistry::FindClosestTarget already adds a character's eye height to the seen point, so
    // no lift is due here.
    if (ai->TargetAIComponent) return seen + spread;
    const bool low = FPSWalker && (FPSWalker->crouched || FPSWalker->prone);
    if (low || !ai->playerTransform) return seen + spread;
    return seen + spread + ai->playerTransform->up() * ai->targetEyeHeight;
}

// The ray can start inside the shooter's own colliders, so hits on its own hierarchy are skipped.
// The returned pointer refers into hits and is valid until the next cast refills it; null means
// that nothing else was hit.
const RaycastHit* NPCAttack::FirstHitOutsideSelf() const {
    for (const RaycastHit& h : hits)
        if (h.collider && !h.collider->transform()->IsChildOf(myTransform)) return &h;
    return nullptr;
}

// Switching the object off and on restarts an effect still active from an earlier hit. The caller
// must have checked WeaponEffectsComponent; a null effect is just recorded in impactObj.
void NPCAttack::RestartImpact(GameObject* effect, const Vector3& point) {
    WeaponEffectsComponent->impactObj = effect;
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
    effect->transform()->SetPosition(point);
}

// Within a layer the first component found takes the hit and the others are not asked. A layer
// without a case takes no damage.
void NPCAttack::DamageByLayer(const RaycastHit& hit) {
    GameObject* go = hit.collider->gameObject();
    const Vector3 position = myTransform->position();
    switch (go->layer()) {
        case kPropLayer:
            // These receivers take their hits through their registered "ApplyDamage" (damage).
            if (BreakableObject* breakable = go->GetComponent<BreakableObject>())
                CallByName(breakable, "ApplyDamage", damageAmt);
            else if (ExplosiveObject* explosive = go->GetComponent<ExplosiveObject>())
                CallByName(explosive, "ApplyDamage", explosive->detonatecar ? 1.0f : damageAmt);
            else if (MineExplosion* mine = go->GetComponent<MineExplosion>())
                CallByName(mine, "ApplyDamage", damageAmt);
            break;
        case kPlayerLayer:
        case kLeanLayer:
            if (FPSPlayer* player = go->GetComponent<FPSPlayer>()) {
                player->ApplyDamage(damageAmt, myTransform, isMeleeAttack);
                if (WeaponEffectsComponent)
                    RestartImpact(fps2 && fps2->driving ? WeaponEffectsComponent->metalImpact
                                                        : WeaponEffectsComponent->bloodimpactNPC,
                                  hit.point);
            } else if (LeanColliderDamage* lean = go->GetComponent<LeanColliderDamage>()) {
                lean->ApplyDamage(damageAmt);
            }
            break;
        case kCharacterLayer:
            if (CharacterDamage* character = go->GetComponent<CharacterDamage>())
                character->ApplyDamage(damageAmt, Vector3::zero, position, myTransform, false, false, nullptr,
                                       0.0f);
            else if (LocationDamage* part = go->GetComponent<LocationDamage>())
                part->ApplyDamage(damageAmt, Vector3::zero, position, myTransform, false, false);
            break;
        default:
            break;
    }
}

void NPCAttack::PlayShotSound() {
    const AI* ai = AIComponent;
    // Zero volume is refused because the volume is a divisor below.
    if (!(ai->robot || ai->granny || ai->swat || ai->zombie) || !aSource || aSource->volume <= 0.0f) return;
    AudioClip* clip = ai->fighter && ai->shootlong ? firesnd2.get() : firesnd.get();
    if (!clip) return;
    const float scale = Time::timeScale();
    // In slow motion the pitch follows the time scale, so 0.5 plays at half pitch; otherwise it
    // varies between fireFxRandPitch and 1.
    aSource->pitch = scale < 1.0f ? scale : Random::Range(fireFxRandPitch, 1.0f);
    // The division offsets the source's own volume: 0.5 gives a scale of 1.6, and 0.5 times 1.6 is
    // again 0.8.
    aSource->PlayOneShot(clip, kShotLoudness / aSource->volume);
}

// The shots fall at about 0, 0.1 and 0.2 s. Death is tested again after each wait because the
// character can die in the gap. The down flag is not tested, since a tyrant's own first shot sets
// it and would end the burst.
Routine NPCAttack::shoot3() {
    FireOneShot();
    StartRoutine(delayflash2());
    co_await WaitForSeconds(kBurstGap);
    if (!Dead()) FireOneShot();
    co_await WaitForSeconds(kBurstGap);
    if (!Dead()) FireOneShot();
}

// Fighters show the flash only on their long shot.
bool NPCAttack::ShowsFlash() const {
    const AI* ai = AIComponent;
    return muzzleFlash && ai && (!ai->fighter || ai->shootlong);
}

void NPCAttack::ShowFlash(bool visible) {
    if (muzzleFlash) muzzleFlash->SetEnabled(visible);
}

Routine NPCAttack::delayflash() {
    if (!ShowsFlash()) co_return;
    ShowFlash(true);
    co_await WaitForSeconds(kFlashTime);
    ShowFlash(false);
}

// Three cycles of 0.05 s on and 0.05 s off start at about 0, 0.1 and 0.2 s, in step with the shots
// of shoot3, so kBurstGap must stay twice kBurstFlashTime.
Routine NPCAttack::delayflash2() {
    if (!ShowsFlash()) co_return;
    for (int i = 0; i < kBurstFlashes; ++i) {
        ShowFlash(true);
        co_await WaitForSeconds(kBurstFlashTime);
        ShowFlash(false);
        co_await WaitForSeconds(kBurstFlashTime);
    }
}

Routine NPCAttack::delayattacktyrant() {
    CharacterDamage* body = CharacterDamageComponent;
    if (body) {
        // While this flag is up, Fire also refuses a new attack, which spaces the tyrant's attacks
        // by the length of the guard.
        body->down = true;
        body->fall = true;
    }
    NavMeshAgent* agent = AIComponent ? AIComponent->agent.get() : nullptr;
    if (agent && agent->enabled()) agent->Stop();
    co_await WaitForSeconds(kTyrantGuard);
    Transform* t = transform();
    if (kTyrantPartChild < t->childCount()) {
        GameObject* part = t->GetChild(kTyrantPartChild)->gameObject();
        if (part->GetComponent<BoxCollider>()) part->SetLayer(kCharacterLayer);
    }
    if (body) {
        body->down = false;
        body->fall = false;
    }
    if (AIComponent && AIComponent->cancelAttackTaunt && AIComponent->vocalFx) AIComponent->vocalFx->Stop();
}
