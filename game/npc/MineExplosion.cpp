/*
 * Runs a mine made of two objects with the same component: the body, which blows up, and a child
 * with isRadiusCollider set, whose sphere senses intruders. An intruder makes the child mark its
 * parent as triggered and start Detonate there; damage goes through ApplyDamage, which starts
 * Detonate and DetectDestroyed. The detonated flag and switching off the sensing sphere keep one
 * path from starting after the other. Blast makes the flash and sound, and DamageInSight hurts and
 * pushes what has a clear line to the mine, which can set off further mines.
 */
#include "game/npc/MineExplosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/npc/AppleFall.h"
#include "game/npc/ArrowObject.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/LocationDamage.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PickupSupport.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(MineExplosion, Behaviour) {
    FIELDS(WeaponEffectsComponent, explosionDamage, damageDelay, blastForce, explosionFX, beepFx, radius,
           isRadiusCollider, blastMask, initPosMask, myTransform, audioPlayed, triggered, detonated);
    METHODS(ApplyDamage, Detonate, DetectDestroyed);
}

namespace {

constexpr int kPropLayer = 0;
constexpr int kPlayerLayer = 11;
constexpr int kCharacterLayer = 13;
constexpr float kBlastReach = 1.5f;  // times the sensing radius
constexpr float kGroundProbe = 2.0f;
constexpr float kUpwardsModifier = 3.0f;
constexpr float kRemovalCheckInterval = 0.5f;
constexpr float kLowestBlastPitch = 0.75f;

}  // namespace

void MineExplosion::Start() {
    myTransform = transform();
    // A reference set beforehand is kept. Otherwise it is reached through the camera and the
    // player, and if a link is missing Blast goes on without the flash.
    if (!WeaponEffectsComponent) {
        GameObject* camera = GameObject::Find("Main Camera");
        CameraControl* control = camera ? camera->GetComponent<CameraControl>() : nullptr;
        FPSPlayer* player =
            control && control->playerObj ? control->playerObj->GetComponent<FPSPlayer>() : nullptr;
        if (player) WeaponEffectsComponent = player->WeaponEffectsComponent;
    }
    // The sensing child stops here: aligning it as well would shift it away from its parent.
    if (isRadiusCollider) return;
    if (SphereCollider* sphere = SensingSphere()) radius = sphere->radius;
    AlignToGround();
}

SphereCollider* MineExplosion::SensingSphere() const {
    for (SphereCollider* sphere : GetComponentsInChildren<SphereCollider>(true))
        if (sphere->gameObject() != gameObject()) return sphere;
    return nullptr;
}

void MineExplosion::AlignToGround() {
    // Casts along the mine's own down axis, so it finds the surface the mine was laid on even when
    // tilted. With nothing in range the mine stays as placed.
    if (!Physics::Raycast(transform()->position(), -transform()->up(), hitInit, kGroundProbe,
                          initPosMask.value))
        return;
    transform()->SetRotation(Quaternion::FromToRotation(Vector3::up, hitInit.normal) *
                             transform()->rotation());
    transform()->SetPosition(hitInit.point);
}

void MineExplosion::OnTriggerEnter(Collider& other) {
    // Other triggers are ignored, so the sensing spheres of two mines can overlap without setting
    // each other off.
    if (!isRadiusCollider || other.isTrigger || detonated) return;
    const int layer = other.gameObject()->layer();
    // Players and characters count by layer alone; anything else needs a rigidbody, so fixed
    // scenery does not set the mine off.
    if (layer != kPlayerLayer && layer != kCharacterLayer && !other.attachedRigidbody()) return;
    detonated = true;
    Transform* parent = transform()->parent();
    MineExplosion* body = parent ? parent->GetComponent<MineExplosion>() : nullptr;
    if (SphereCollider* sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(false);
    if (!body) return;
    // Has to be set before the routine starts, because Detonate reads it first to choose between
    // beep and immediate flash.
    body->triggered = true;
    body->detonated = true;
    body->StartRoutine("Detonate");
}

void MineExplosion::ApplyDamage(float /*damage*/) {
    // The detonated check also ends a chain: two mines in reach of each other do not keep setting
    // each other off.
    if (isRadiusCollider || detonated) return;
    detonated = true;
    if (SphereCollider* sphere = SensingSphere()) sphere->SetEnabled(false);
    StartRoutine(Detonate());
    StartRoutine(DetectDestroyed());
}

Routine MineExplosion::Detonate() {
    if (triggered) {
        if (beepFx)
            if (AudioSource* source = GetComponent<AudioSource>()) source->PlayOneShot(beepFx.get());
        co_await WaitForSeconds(damageDelay);
    }
    Blast();
    if (!triggered) co_await WaitForSeconds(damageDelay);
    DamageInSight();
    // Must follow DamageInSight, whose sight rays have to hit the mine's own collider.
    if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

void MineExplosion::Blast() {
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(transform()->position());
    // Only the drawing is switched off; the object has to live on for the sound and the rest of
    // the routine.
    if (MeshRenderer* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
    if (AudioSource* source = GetComponent<AudioSource>()) {
        source->clip = explosionFX;
        // Follows the time scale so the blast deepens in slow motion: at 0.5 the pitch lies
        // between 0.375 and 0.5.
        source->pitch = Random::Range(kLowestBlastPitch * Time::timeScale(), Time::timeScale());
        source->Play();
    }
    // DetectDestroyed waits for this flag, otherwise the silence before the blast would pass for a
    // finished sound.
    audioPlayed = true;
}

void MineExplosion::DamageInSight() {
    const Vector3 centre = transform()->position();
    // A radius of 1 gives a reach of 1.5. Damage does not fall off with distance, while the push
    // is given the plain radius.
    for (Collider* collider : Physics::OverlapSphere(centre, radius * kBlastReach, blastMask.value)) {
        if (!collider || collider->gameObject() == gameObject() || !InSight(*collider)) continue;
        GameObject& target = *collider->gameObject();
        DamageTarget(target);
        if (Rigidbody* body = target.GetComponent<Rigidbody>())
            body->AddExplosionForce(blastForce * body->mass, centre, radius, kUpwardsModifier,
                                    ForceMode::Impulse);
    }
}

// Seen from the target, the first thing on the way back must be the mine itself.
bool MineExplosion::InSight(const Collider& collider) const {
    const Vector3 from = collider.transform()->position();
    const Vector3 toMine = transform()->position() - from;
    RaycastHit first;
    // blastMask must include the mine's own layer, or no target ever counts as in sight. Triggers
    // are ignored so that sensing spheres do not block the ray.
    if (!Physics::Raycast(from, toMine.normalized(), first, toMine.magnitude() + 0.5f, blastMask.value,
                          QueryTriggerInteraction::Ignore))
        return false;
    return first.collider && first.collider->gameObject() == gameObject();
}

void MineExplosion::DamageTarget(GameObject& target) const {
    const Vector3 centre = transform()->position();
    switch (target.layer()) {
        case kCharacterLayer:
            if (CharacterDamage* character = target.GetComponent<CharacterDamage>())
                character->ApplyDamage(explosionDamage, Vector3::zero, centre, nullptr, false, true);
            // Each part in sight forwards the damage to its owner, so one blast can call the
            // owner's ApplyDamage several times.
            if (LocationDamage* part = target.GetComponent<LocationDamage>())
                part->ApplyDamage(explosionDamage, Vector3::zero, centre, nullptr, false, true);
            break;
        case kPlayerLayer:
            if (FPSPlayer* player = target.GetComponent<FPSPlayer>()) player->ApplyDamage(explosionDamage);
            break;
        case kPropLayer:
            // The first matching component takes the damage and the rest are not tried.
            if (BreakableObject* prop = target.GetComponent<BreakableObject>())
                prop->ApplyDamage(explosionDamage);
            else if (ExplosiveObject* explosive = target.GetComponent<ExplosiveObject>())
                explosive->ApplyDamage(explosionDamage);
            else if (MineExplosion* mine = target.GetComponent<MineExplosion>())
                mine->ApplyDamage(explosionDamage);
            else if (AppleFall* fruit = target.GetComponent<AppleFall>())
                fruit->ApplyDamage(explosionDamage);
            break;
        default:
            break;
    }
}

// Only a shot mine goes: one set off by an intruder stays hidden where it was.
Routine MineExplosion::DetectDestroyed() {
    for (;;) {
        co_await WaitForSeconds(kRemovalCheckInterval);
        AudioSource* source = GetComponent<AudioSource>();
        if (audioPlayed && !(source && source->isPlaying())) break;
    }
    // Must come before Destroy, which takes the mine's children with it, including pooled objects
    // and arrows still attached.
    Release();
    Object::Destroy(gameObject());
}

void MineExplosion::Release() {
    PickupSupport::FreePooledObjects(*gameObject());
    for (ArrowObject* arrow : GetComponentsInChildren<ArrowObject>(true)) arrow->falling = true;
}
