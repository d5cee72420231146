/*
 * Carries a pooled explosive from launch through flight to its blast and back to a parking place
 * far below the level. Launch aims and starts it, UpdateFlight has to run every frame to count its
 * timers and park it once it is idle, and Collide turns a contact into a blast. The state lives in
 * the projectile itself, with isWorking deciding which of these act on it. Blast and
 * SoundAndChainReaction take any ExplosionableObject, so explosives that never fly can use them
 * too.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/InvisibleWall.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/ProjectileAim.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericEnemyBase.h"

namespace combat {

// Flight and blast of the grenade and the missile, which share their fields but not a base holding them.
// P is GenericPhyGrenade or GenericPhyMisil.
class ExplosiveProjectile {
  public:
    // Reach of the blast, for enemies and characters alike. It is also the distance at which the
    // damage formula gives exactly kDamageAtEdge.
    static constexpr float kBlastRadius = 6.0f;
    static constexpr float kDamageAtCentre = 100.0f;
    static constexpr float kDamageAtEdge = 5.0f;
    static constexpr float kBlastStrikeSpeed = 40.0f;
    // Seconds after a blast in which the same projectile cannot explode again, unless a new launch
    // resets the count.
    static constexpr float kExplosionLock = 2.0f;
    static constexpr float kFlightTime = 4.0f;
    static constexpr float kLaunchLead = 0.5f;
    // Where unused grenades and missiles wait.
    static inline const Vector3 kParkingPosition = Vector3(0.0f, -99999.0f, 0.0f);

    // 5 at the edge of the blast, 40 at 3, 135 at 2, 1080 at 1.
    static float BlastDamageAt(float distance) {
        // Distance zero would divide by zero below, so it has a value of its own.
        if (distance <= 0.0f) return kDamageAtCentre;
        const float ratio = kBlastRadius / distance;
        return kDamageAtEdge * ratio * ratio * ratio;
    }

    // Without a camera or a shooter the projectile is left untouched. isWorking is set only after
    // the aim and the pose are settled, so a call that returns early does not start a flight.
    template <class P>
    static void Launch(P& p, ::MainCharacter* shooter, ::GenericWeapon* weapon, float speed) {
        ::Camera* camera = ProjectileAim::ShotCamera();
        if (camera == nullptr || shooter == nullptr) return;
        p.lastShooter = shooter;
        p.linkedWeapon = weapon;
        ::Transform* launch = shooter->GetActualWeaponLaunchZone();
        if (launch == nullptr) {
            Debug::Log("NOTE -> no launchZone defined, you have to add it");
            return;
        }
        const Vector3 direction = LaunchDirection(camera, shooter, weapon, launch);
        // Starts half a unit ahead of the launch zone, along the line of fire.
        const Vector3 start = launch->position() + direction * kLaunchLead;
        p.transform()->SetPosition(start);
        p.transform()->SetRotation(launch->rotation());
        // The body gets the same pose as the transform, so physics and scene agree on where the
        // flight begins.
        if (auto* body = p.template GetComponent<::Rigidbody>()) {
            body->SetPosition(start);
            body->SetRotation(launch->rotation());
            // A reused projectile may still spin from its last flight.
            body->SetAngularVelocity(Vector3::zero);
            body->SetVelocity(direction * speed);
        }
        p.isWorking = true;
        // Both timers restart, so a projectile fired again soon after a blast is neither locked
        // nor already out of time.
        p.counterBetweenExplosions = 0.0f;
        p.counterBeforeBeDestroyed = 0.0f;
        ::Collider* own = p.template GetComponent<::Collider>();
        // Invisible walls must not stop a projectile. Empty entries are walls that no longer
        // exist.
        for (const Ref<::InvisibleWall>& wall : ::InvisibleWall::invisibleWallList)
            if (wall) foundation::BasicFunctions::IgnoreCollisions(own, wall->GetComponent<::Collider>());
    }

    template <class P>
    static void UpdateFlight(P& p) {
        // Repeated each frame while idle, which also wipes out any speed the body has gathered
        // since. A flight that ended in Collide, or by the timeout below, is parked here on the
        // following update.
        if (!p.isWorking) Park(p);
        p.counterBetweenExplosions = std::max(0.0f, p.counterBetweenExplosions - Time::deltaTime());
        // Out of time it simply dies, without a blast.
        if (p.counterBeforeBeDestroyed >= kFlightTime) p.isWorking = false;
        // Added after the check, so the flight ends on the first update that finds four full
        // seconds already counted.
        p.counterBeforeBeDestroyed += Time::deltaTime();
    }

    template <class P>
    static void Collide(P& p, const Collision& col, const std::string& zone) {
        if (!p.isWorking) return;
        // A contact with the one who fired is ignored, whether it comes as the character's object
        // or as its separate body collider. Otherwise the shot could go off as it leaves the
        // weapon.
        if (::MainCharacter* shooter = p.lastShooter.get()) {
            if (col.gameObject == shooter->gameObject()) return;
            if (col.collider != nullptr && col.collider == shooter->CharacterRigidBodyCollider()) return;
        }
        if (p.counterBetweenExplosions > 0.0f) return;
        p.counterBetweenExplosions = kExplosionLock;
        // Taken once, so the effect, the damage and the sound share one place.
        const Vector3 at = p.transform()->position();
        Blast(p, p.linkedWeapon.get(), p.damageWhenExploding, at, zone, zone);
        // Cleared before the neighbours are told: if a reaction leads back into Collide, the call
        // returns at once.
        p.isWorking = false;
        SoundAndChainReaction(p, at);
    }

    // The blast every framework explosive shares: its effect at `at`, then every enemy and main character
    // within the blast radius is hurt. `weapon` may be none (a mine, a barrel).
    static void Blast(::ExplosionableObject& source, ::GenericWeaponBase* weapon, float damage,
                      const Vector3& at, const std::string& enemyZone, const std::string& characterZone) {
        SpawnEffect(source, at);
        // Enemies take the full damage anywhere inside the radius, while for characters it falls
        // off with distance.
        HurtEnemies(weapon, damage, at, enemyZone);
        HurtCharacters(at, characterZone);
    }

    // After the blast: the shared emitter plays at `at` and near explosives hear of it.
    static void SoundAndChainReaction(::ExplosionableObject& source, const Vector3& at) {
        if (source.audioEmitterObject) {
            // Each explosive has one emitter, moved to the blast before it plays. Start creates
            // it, so it may not be there yet.
            source.audioEmitterObject->transform()->SetPosition(at);
            foundation::BasicFunctions::PlaySound(source.audioEmitterObject->GetComponent<::AudioSource>(),
                                                  source.explosionSound.get(), 1.0f);
        }
        source.CollideAllNearExplosionableObjects();
    }

    // Unused or spent explosives wait far below.
    template <class P>
    static void Park(P& p) {
        p.transform()->SetPosition(kParkingPosition);
        if (auto* body = p.template GetComponent<::Rigidbody>()) {
            body->SetPosition(kParkingPosition);
            body->SetVelocity(Vector3::zero);
        }
    }

  private:
    // Returns a unit vector, which Launch scales by the speed. With the third person camera an AI
    // shooter aims at its target, and anyone else at the nearest hit under the screen centre.
    // Otherwise the screen centre counts only while aimEnabled is off. Where no case applies, the
    // shot goes straight out of the launch zone.
    static Vector3 LaunchDirection(::Camera* camera, ::MainCharacter* shooter, ::GenericWeapon* weapon,
                                   ::Transform* launch) {
        const float dispersion = weapon != nullptr ? weapon->Dispersion : 0.0f;
        // Scales the spread only for an AI shooter; for a human the factor is 1.
        const float handicap = shooter->AIEnabled() ? shooter->AIDispersionHandicap : 1.0f;
        const Vector3 from = launch->position();
        RaycastHit hit;
        if (shooter->ThirdPersonCameraEnabled()) {
            const Vector3 offset = ProjectileAim::AimOffset(dispersion);
            if (shooter->AIEnabled() && shooter->actualAITarget)
                return (shooter->actualAITarget->position() + offset - from).normalized();
            // The third person camera may have the shooter's own body in its line, so that
            // collider is left out of the search.
            if (ProjectileAim::NearestScreenCentreHitExcept(camera, shooter->CharacterRigidBodyCollider(),
                                                            from, Mathf::Infinity, hit))
                return (hit.point + offset * handicap - from).normalized();
            return launch->forward();
        }
        if (!shooter->aimEnabled && ProjectileAim::ScreenCentreHit(camera, hit))
            return (hit.point + ProjectileAim::AimOffset(dispersion) * handicap - from).normalized();
        return launch->forward();
    }

    static void SpawnEffect(::ExplosionableObject& source, const Vector3& at) {
        if (!source.explosionParticle) {
            Debug::Log("NOTE -> no explosionParticle defined for " + source.gameObject()->name());
            return;
        }
        ::Transform* container = source.particleContainer ? source.particleContainer->transform() : nullptr;
        ::Object::Instantiate(source.explosionParticle.get(), at, Quaternion::identity, container);
    }

    static void HurtEnemies(::GenericWeaponBase* weapon, float damage, const Vector3& at,
                            const std::string& zone) {
        // A copy, because an enemy that is hit may die and change the shared list during the loop.
        const std::vector<Ref<::GenericEnemyBase>> enemies = ::GenericEnemyBase::enemyList;
        for (const Ref<::GenericEnemyBase>& enemy : enemies)
            if (enemy && Vector3::Distance(enemy->transform()->position(), at) < kBlastRadius)
                enemy->GetShooted(weapon, at, at, kBlastStrikeSpeed, damage, zone);
    }

    static void HurtCharacters(const Vector3& at, const std::string& zone) {
        // Copied for the same reason as the enemies.
        const std::vector<Ref<::MainCharacter>> characters = ::MainCharacter::MainCharacterList;
        for (const Ref<::MainCharacter>& character : characters) {
            if (!character) continue;
            const float distance = Vector3::Distance(character->transform()->position(), at);
            // Strictly inside the radius, so the damage stays above 5: a character 3 away takes 5
            // * 2 * 2 * 2 = 40.
            if (distance < kBlastRadius) character->ReceiveAttack(BlastDamageAt(distance), zone);
        }
    }
};

}  // namespace combat
