/*
 * Flies a reusable bullet as a physics body: ShootBullet aims, places and launches it, and
 * FixedUpdate then turns it along its path and counts its life down until the object is switched
 * off. A collision damages the character that was struck and casts a ray whose hit goes to the
 * controlled character. lastPosition links these steps, since the heading is the movement since it
 * was last stored, so the heading has to be read before lastPosition is renewed. Update only
 * decides when the model becomes visible.
 */
#include "game/framework/combat/GenericPhyBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/BasicFunctions.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/InvisibleWall.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/ProjectileAim.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(GenericPhyBullet, GenericWeaponBase) {
    FIELDS(lastPosition, lifeTime, timeBeforeShowing, linkedWeapon, Weapon_Bullet, maxRayCastDistance);
}

void GenericPhyBullet::Awake() {
    PrepareOnce();
}

// Called from both Awake and ShootBullet, so the bullet is ready whichever comes first. The flag
// makes later calls do nothing.
void GenericPhyBullet::PrepareOnce() {
    if (prepared_) return;
    prepared_ = true;
    lastPosition = transform()->position();
    Weapon_Bullet = foundation::BasicFunctions::GetTransformInChildsByName(transform(), "Weapon_Bullet");
    SetModelVisible(false);
    if (auto* body = GetComponent<Rigidbody>()) body->mass = kMass;
}

void GenericPhyBullet::Update() {
    // Tested before the countdown and with a strict comparison: ShootBullet sets the timer to 0,
    // so the first Update keeps the model hidden and the next one shows it, once time has passed.
    SetModelVisible(timeBeforeShowing < 0.0f);
    timeBeforeShowing -= Time::deltaTime();
}

void GenericPhyBullet::FixedUpdate() {
    // Has to come before lastPosition is renewed. In the other order the movement would be zero
    // and the heading would be lost.
    transform()->SetForward(TravelDirection());
    lastPosition = transform()->position();
    if (auto* trail = GetComponent<TrailRenderer>()) {
        ::MainCharacter* player = ::MainCharacter::Singleton.get();
        trail->SetEnabled(player != nullptr && player->bulletTimeEnabled);
    }
    lifeTime -= Time::fixedDeltaTime();
    if (lifeTime <= 0.0f) {
        lifeTime = 0.0f;
        gameObject()->SetActive(false);
    }
}

void GenericPhyBullet::OnCollisionEnterExtended(const Collision& col) {
    Transform* hitTransform = col.collider != nullptr ? col.collider->transform() : col.transform;
    ::MainCharacter* victim = combat::BasicFunctions::GetParentMainCharacter(hitTransform);
    // Weapon and owner both come from linkedWeapon, so without one no damage is dealt, and the
    // shooter's own character is left out.
    if (victim != nullptr && linkedWeapon && victim != linkedWeapon->linkedMainCharacter.get())
        victim->ReceiveAttack(linkedWeapon->Damage, "GenericPhyBullet");
    // Bullets that touch each other fly on: no hit ray is cast and their life is not shortened.
    if (hitTransform != nullptr && hitTransform->gameObject()->GetComponent<GenericPhyBullet>() != nullptr)
        return;
    CastHitRay();
    // CastHitRay may have set lifeTime to 0. The test keeps that value, so the bullet goes at the
    // next FixedUpdate instead of getting new time.
    if (lifeTime > 0.0f) lifeTime = kLifeAfterCollision;
}

void GenericPhyBullet::CastHitRay() {
    const Vector3 direction = TravelDirection();
    const Collider* own = GetComponent<Collider>();
    for (const RaycastHit& hit : Physics::RaycastAll(lastPosition, direction, direction.magnitude())) {
        // The ray starts where the bullet was, so it can meet the bullet's own collider. The first
        // other hit in the returned order is used and ends the loop.
        if (hit.collider == own) continue;
        if (::MainCharacter* player = ::MainCharacter::Singleton.get()) {
            player->CatchBulletHit(hit);
            lifeTime = 0.0f;
        }
        break;
    }
    lastPosition = transform()->position();
}

void GenericPhyBullet::ShootBullet(::MainCharacter* shooter, ::GenericWeapon* weapon, float life,
                                   float dispersionFactor, const Quaternion& rotation) {
    PrepareOnce();
    if (shooter == nullptr || combat::ProjectileAim::ShotCamera() == nullptr) return;
    lifeTime = life;
    linkedWeapon = weapon;
    Transform* launch = shooter->GetActualWeaponLaunchZone();
    if (launch == nullptr) {
        Debug::Log("NOTE -> no launchZone defined, you have to add it");
        return;
    }
    // Must be computed before the bullet is moved, because FireDirection measures range from the
    // position the bullet still has here.
    const Vector3 direction = FireDirection(shooter, launch, dispersionFactor);
    const Vector3 start = launch->position();
    transform()->SetPosition(start);
    transform()->SetRotation(rotation);
    transform()->SetForward(launch->forward());
    lastPosition = start;
    // The body is placed as well as the transform, and its spin is cleared, so nothing from an
    // earlier flight carries over into this one.
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetPosition(start);
        body->SetRotation(transform()->rotation());
        body->SetAngularVelocity(Vector3::zero);
        body->SetVelocity(direction * kSpeed);
    }
    // Without this the trail would draw a streak from the bullet's former place to the muzzle.
    if (auto* trail = GetComponent<TrailRenderer>()) trail->Clear();
    timeBeforeShowing = 0.0f;
    SetModelVisible(false);
    Collider* own = GetComponent<Collider>();
    for (const Ref<::InvisibleWall>& wall : ::InvisibleWall::invisibleWallList)
        if (wall) foundation::BasicFunctions::IgnoreCollisions(own, wall->GetComponent<Collider>());
    // A computer-driven shooter's bullet starts close to its own body and must not collide with
    // it.
    if (shooter->AIEnabled())
        foundation::BasicFunctions::IgnoreCollisions(own, shooter->CharacterRigidBodyCollider());
}

// Picks the aim by camera mode. In first person it is straight ahead while aiming, otherwise
// toward what lies at the screen centre. In third person a computer-driven shooter with a target
// aims at that target, and others use the nearest centre hit that is not their own body. When
// nothing is in range the launch zone's forward is used, without dispersion.
Vector3 GenericPhyBullet::FireDirection(::MainCharacter* shooter, Transform* launch,
                                        float dispersionFactor) const {
    using combat::ProjectileAim;
    Vector3 offset = ProjectileAim::AimOffset(dispersionFactor);
    if (shooter->AIEnabled()) offset = offset * shooter->AIDispersionHandicap;
    const Vector3 from = launch->position();
    // The offset shifts the aimed point, not the angle, so it matters less with distance: one unit
    // sideways is about 5.7 degrees at 10 units but about 0.6 degrees at 100.
    auto toward = [&](const Vector3& point) { return (point + offset - from).normalized(); };
    Camera* camera = ProjectileAim::ShotCamera();
    RaycastHit hit;
    if (!shooter->ThirdPersonCameraEnabled()) {
        if (shooter->aimEnabled) return launch->forward();
        // The range counts from where the bullet lay in its pool, as the shot has always done.
        if (ProjectileAim::ScreenCentreHit(camera, hit) &&
            Vector3::Distance(hit.point, transform()->position()) < maxRayCastDistance)
            return toward(hit.point);
        return launch->forward();
    }
    if (shooter->AIEnabled() && shooter->actualAITarget) return toward(shooter->actualAITarget->position());
    if (ProjectileAim::NearestScreenCentreHitExcept(camera, shooter->CharacterRigidBodyCollider(),
                                                    transform()->position(), maxRayCastDistance, hit))
        return toward(hit.point);
    return launch->forward();
}

// The upward term is added after normalizing, so the length need not be exactly 1, and CastHitRay
// uses that length as the reach of its ray.
Vector3 GenericPhyBullet::TravelDirection() const {
    return (transform()->position() - lastPosition).normalized() + Vector3::up * kUpBias;
}

// Does nothing when no Weapon_Bullet child was found, so a bullet without a model still flies and
// hits.
void GenericPhyBullet::SetModelVisible(bool visible) {
    if (!Weapon_Bullet) return;
    if (auto* renderer = Weapon_Bullet->gameObject()->GetComponent<Renderer>()) renderer->SetEnabled(visible);
}
