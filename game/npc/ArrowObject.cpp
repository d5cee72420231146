/*
 * Flies a pooled projectile, strikes what lies ahead of it and hands it back to the pool.
 * InitializeProjectile has to run before each flight, since it clears what the last one left
 * behind. While hit is false, Update sends arrows through Fly, whose ray may lead to HitTarget;
 * that deals damage by layer, fixes the arrow in place and sets hit. From then on Update only
 * waits, lets the arrow drop if its host is switched off, and finally calls BackToPool.
 */
#include "game/npc/ArrowObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/npc/AI.h"
#include "game/npc/AppleFall.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/KelObjectPool.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/MineExplosion.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(ArrowObject, Behaviour) {
    FIELDS(myRigidbody, myMeshRenderer, hit, falling, damage, damageAdd, force, damageAddAmt,
           FPSPlayerComponent, AmmoPickupComponent, hitTime, startTime, waitDuration, objectPoolIndex, hitCol,
           myBoxCol, scale, hitCheckDist, rayMask, velFactor, visibleDelay);
    METHODS(InitializeProjectile);
}

namespace {

constexpr int kPropLayer = 0;
constexpr int kShotBreakableLayer = 1;
constexpr int kCharacterLayer = 13;
constexpr float kTurningSpeed = 0.01f;    // slower than this the arrow keeps its heading
constexpr float kLookAheadGrowth = 3.0f;  // a fuller draw looks further ahead
constexpr float kOwnDamage = 1000.0f;     // an arrow's own explosive is set off when it sticks
constexpr float kStickDepth = 0.15f;      // from a body part's centre toward the hit point

}  // namespace

// A zero scale counts as not set, so a size already given in the field wins over the transform's.
void ArrowObject::Awake() {
    if (scale == Vector3::zero) scale = transform()->localScale();
}

// Reaches the player through the camera. If a link is missing the player stays unset, and
// HitTarget then skips the own-capsule test and the impact effects, and DamageByLayer the hit
// mark.
void ArrowObject::Start() {
    GameObject* camera = GameObject::Find("Main Camera");
    CameraControl* control = camera ? camera->GetComponent<CameraControl>() : nullptr;
    if (control && control->playerObj) FPSPlayerComponent = control->playerObj->GetComponent<FPSPlayer>();
}

void ArrowObject::InitializeProjectile() {
    hit = falling = false;
    AmmoPickupComponent = GetComponent<AmmoPickup>();
    // Not pickable in flight; HitTarget turns this on again.
    if (AmmoPickupComponent) AmmoPickupComponent->SetEnabled(false);
    myRigidbody = GetComponent<Rigidbody>();
    myMeshRenderer = GetComponent<MeshRenderer>();
    myBoxCol = GetComponent<BoxCollider>();
    if (myMeshRenderer) myMeshRenderer->SetEnabled(false);
    startTime = Time::time();
    // Undoes the freeze that HitTarget put on the body in an earlier flight.
    if (myRigidbody) myRigidbody->isKinematic = false;
    gameObject()->SetTag("Untagged");
    if (KelObjectPool::instance) transform()->SetParent(KelObjectPool::instance->transform(), true);
    // Comes after the change of parent, so the local scale ends at the kept size whatever that
    // change did to it.
    transform()->SetLocalScale(scale);
}

bool ArrowObject::IsRocket() const {
    const ExplosiveObject* explosive = GetComponent<ExplosiveObject>();
    return explosive && explosive->rocket;
}

void ArrowObject::Update() {
    const float now = Time::time();
    if (!hit && now > startTime + visibleDelay && myMeshRenderer) myMeshRenderer->SetEnabled(true);
    if (!hit) {
        // A rocket gets none of Fly: no look-ahead ray, no turning and no lifetime limit.
        if (!IsRocket()) Fly();
        return;
    }
    // Counted from the strike, not the launch: with the default 30, a hit at 12 s sends it back on
    // the first update after 42 s.
    if (now > hitTime + waitDuration) {
        BackToPool();
        return;
    }
    // The host switched off (a broken crate, a body taken away): the arrow drops.
    if (hitCol && !hitCol->isActiveAndEnabled() && !falling) {
        // The falling flag lets this happen once per flight. hit stays true, so the dropping arrow
        // strikes nothing more and still returns when its wait ends.
        if (myRigidbody) myRigidbody->isKinematic = false;
        falling = true;
    }
}

void ArrowObject::Fly() {
    LookAhead();
    // A strike in this same update has already placed the arrow, so it must not be turned or sent
    // back as unused.
    if (hit) return;
    if (!falling && myRigidbody && myRigidbody->velocity().magnitude() > kTurningSpeed)
        transform()->SetRotation(Quaternion::LookRotation(myRigidbody->velocity()));
    if (Time::time() > startTime + kUnusedArrowLife) BackToPool();
}

void ArrowObject::LookAhead() {
    // With the default 0.4 the ray is 0.4 long at velFactor 0, 1.0 at 0.5 and 1.6 at 1. It should
    // cover the distance flown between two updates, or the arrow can pass a thin collider unseen;
    // at 20 units a second and 60 updates that is about 0.33.
    const float reach = hitCheckDist * (1.0f + kLookAheadGrowth * velFactor);
    if (Physics::Raycast(transform()->position(), transform()->forward(), arrowRayHit, reach, rayMask.value,
                         QueryTriggerInteraction::Ignore))
        HitTarget(arrowRayHit);
}

// Ends a flight, whether it hit or not. objectPoolIndex must name the pool entry the arrow belongs
// to, since it is passed on with the object. Without a pool the arrow is just switched off.
void ArrowObject::BackToPool() {
    if (!KelObjectPool::instance) {
        gameObject()->SetActive(false);
        return;
    }
    transform()->SetParent(KelObjectPool::instance->transform(), true);
    KelObjectPool::instance->RecyclePooledObj(objectPoolIndex, gameObject());
}

void ArrowObject::HitTarget(const RaycastHit& target) {
    // One strike per flight: hit is set at the very end and cleared by InitializeProjectile.
    if (hit || !target.collider) return;
    Collider* col = target.collider;
    const FPSRigidBodyWalker* walker =
        FPSPlayerComponent ? FPSPlayerComponent->GetComponent<FPSRigidBodyWalker>() : nullptr;
    // The player's own capsule and other arrows don't count. Returning here leaves hit false, so
    // the flight goes on.
    if ((walker && walker->capsule.get() == col) ||
        (col->GetComponent<ArrowObject>() && col->gameObject() != gameObject()))
        return;
    hitCol = col;
    // Frozen before it is placed, so physics no longer carries it away from the hit point.
    if (myRigidbody) myRigidbody->isKinematic = true;
    if (AmmoPickupComponent) AmmoPickupComponent->SetEnabled(true);
    transform()->SetPosition(target.point);
    ExplosiveObject* own = GetComponent<ExplosiveObject>();
    if (own && !own->rocket) own->ApplyDamage(kOwnDamage);
    if (myMeshRenderer) myMeshRenderer->SetEnabled(false);
    Rigidbody* struck = col->GetComponent<Rigidbody>();
    // The collider may sit on a child of the body it belongs to; one level up is searched, no
    // further.
    if (!struck && col->transform()->parent()) struck = col->transform()->parent()->GetComponent<Rigidbody>();
    if (struck) struck->AddForce(transform()->forward() * force, ForceMode::Impulse);
    // A half draw adds 10 to the default 50, giving 60. InitializeProjectile doesn't clear
    // damageAddAmt, so the firing code has to set it for each flight.
    DamageByLayer(*col->gameObject(), target, damage + damageAddAmt);
    if (FPSPlayerComponent && FPSPlayerComponent->WeaponEffectsComponent)
        FPSPlayerComponent->WeaponEffectsComponent->ImpactEffects(col, target.point, false, true,
                                                                  target.normal);
    // A rocket goes off after the direct damage is dealt; detonated keeps the routine from being
    // started twice.
    if (own && own->rocket && !own->detonated) {
        own->detonated = true;
        own->StartRoutine(own->Detonate());
    }
    hitTime = Time::time();
    hit = true;
}

// The layer decides which components are looked for, so a breakable on an unlisted layer takes no
// damage. UpdateHitTime is called only on paths that passed damage on.
void ArrowObject::DamageByLayer(GameObject& target, const RaycastHit& at, float d) {
    FPSPlayer* player = FPSPlayerComponent.get();
    // Damage is reported as coming from the camera, the shooter's view, and from the arrow itself
    // only when there is no main camera.
    const Vector3 from = Camera::main() ? Camera::main()->transform()->position() : transform()->position();
    const Vector3 ahead = transform()->forward();
    auto marked = [player]() {
        if (player) player->UpdateHitTime();
    };
    switch (target.layer()) {
        case kCharacterLayer: {
            if (CharacterDamage* character = target.GetComponent<CharacterDamage>()) {
                // Direct damage needs an enabled AI on the same object; a LocationDamage below is
                // handled without that check.
                AI* ai = target.GetComponent<AI>();
                if (ai && ai->enabled()) {
                    character->ApplyDamage(d, ahead, from, transform(), true, false);
                    marked();
                }
            }
            if (LocationDamage* part = target.GetComponent<LocationDamage>()) {
                if (!part->brian) {
                    part->ApplyDamage(d, ahead, from, transform(), true, false);
                    marked();
                } else {
                    // This kind of part takes no damage amount and gives no hit mark: the parent's
                    // AI is switched on before hitbrian is called.
                    if (Transform* parent = part->transform()->parent())
                        if (AI* ai = parent->GetComponent<AI>()) ai->SetEnabled(true);
                    part->hitbrian();
                }
            }
            // It sticks inside the body part.
            const Vector3 centre = at.collider->bounds().center();
            // Replaces the position HitTarget set. With the centre at x = 0 and the hit at x =
            // 0.3, the arrow ends at x = 0.15.
            transform()->SetPosition(centre + (at.point - centre).normalized() * kStickDepth);
            break;
        }
        case kShotBreakableLayer:
            if (BreakableObject* prop = target.GetComponent<BreakableObject>()) {
                prop->ApplyDamage(d);
                marked();
            }
            break;
        case kPropLayer:
            // The first component found takes the damage and the rest are not tried. With none of
            // them, the break skips the hit mark.
            if (AppleFall* fruit = target.GetComponent<AppleFall>())
                fruit->ApplyDamage(d);
            else if (BreakableObject* prop = target.GetComponent<BreakableObject>())
                prop->ApplyDamage(d);
            else if (ExplosiveObject* explosive = target.GetComponent<ExplosiveObject>())
                explosive->ApplyDamage(d);
            else if (MineExplosion* mine = target.GetComponent<MineExplosion>())
                mine->ApplyDamage(d);
            else
                break;
            marked();
            break;
        default:
            break;
    }
}
