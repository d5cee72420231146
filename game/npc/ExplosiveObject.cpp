#include "game/npc/ExplosiveObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/npc/AI.h"
#include "game/npc/AppleFall.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/KelObjectPool.h"
#include "game/npc/LocationDamage.h"
#include "game/npc/MineExplosion.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/strobelight.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(ExplosiveObject, Behaviour) {
    FIELDS(hitPoints, initialhitpoints, explosionDamage, damageDelay, blastForce, radius, blastMask,
           obstructionMask, explosionDamageAmt, hitCollider, hitRigidbody, detonated, audioPlayed,
           objectPoolIndex, myTransform, aSource, playerObj, fps, playerTransform, cameraobj, cameraTransform,
           cameracamera, WeaponEffectsComponent, detonatecar, explosiveon, incar, nowactive, die, respawn,
           enter, mobile, rocket, rocketon, truckobjective, vip, airplane, vanhostages, flatbedgold,
           enterfinalgold, enterfinalrescue, lifebarobj, lifebar, lifebarturn, life, heightbar, objective,
           objred, objredtransform, obtrans, targetDistance100, changedistante, mydistante, deadobj, change,
           objectiveimage, objectiveimage500, objectiveimage1000);
    METHODS(ApplyDamage, Detonate, DetectDestroyed, ResetExplosiveObject, revivetruck, revivevip);
}

namespace {

constexpr int kPropLayer = 0;
constexpr int kStreetLayer = 10;
constexpr int kPlayerLayer = 11;
constexpr int kCharacterLayer = 13;
constexpr float kCarBlastDamage = 25.0f;
constexpr float kChainBlastDamage = 1000.0f;  // any other explosive goes off
constexpr float kPedestrianBlastDamage = 1000.0f;
constexpr float kPedestrianDeathLife = 50.0f;
constexpr float kPedestrianLifeAfterDeath = 100.0f;
constexpr float kCharacterPartBlastDamage = 5.0f;
constexpr float kTruckBlastDamage = 50.0f;
constexpr float kAirplaneBlastDamage = 250.0f;
constexpr float kUpwardsModifier = 3.0f;
constexpr float kThrownMass = 100.0f;
constexpr float kThrownLift = 30.0f;
constexpr float kThrownTipDegrees = 45.0f;
constexpr float kThrownImpostorSpeed = 60.0f;
constexpr float kPlainSwitchOffDelay = 1.0f;
constexpr float kResetDelay = 3.0f;
constexpr float kTargetRemovalDelay = 1.0f;
constexpr float kLowestBlastPitch = 0.75f;

Routine DeactivateAfter(GameObject* target, float seconds) {
    Ref<GameObject> keep(target);
    co_await WaitForSeconds(seconds);
    if (keep) keep->SetActive(false);
}

}  // namespace

void ExplosiveObject::Start() {
    if (!playerObj) FindPlayer();
    myTransform = transform();
    hitPoints = initialhitpoints;
    aSource = GetComponent<AudioSource>();
}

void ExplosiveObject::FindPlayer() {
    GameObject* camera = GameObject::Find("Main Camera");
    CameraControl* control = camera ? camera->GetComponent<CameraControl>() : nullptr;
    enter = GetComponent<VCXEnterExitCar>();
    if (camera) {
        cameraobj = camera;
        cameraTransform = camera->transform();
        cameracamera = camera->GetComponent<Camera>();
    }
    if (!control || !control->playerObj) return;
    playerObj = control->playerObj;
    playerTransform = playerObj->transform();
    fps = playerObj->GetComponent<FPSPlayer>();
    if (fps) WeaponEffectsComponent = fps->WeaponEffectsComponent;
}

bool ExplosiveObject::IsPlainExplosive() const {
    return !airplane && !truckobjective && !vanhostages && !flatbedgold && !vip && !rocket &&
           !enterfinalgold && !enterfinalrescue;
}

void ExplosiveObject::OnEnable() {
    if (IsPlainExplosive()) StartRoutine(delayoff());
}

// A plain explosive needs no per-frame step: its hooks and routines run while it is switched off.
Routine ExplosiveObject::delayoff() {
    co_await WaitForSeconds(kPlainSwitchOffDelay);
    SetEnabled(false);
}

void ExplosiveObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    if (hitPoints <= 0.0f && !detonated && !detonatecar && !truckobjective && !airplane) {
        detonated = true;
        StartRoutine(Detonate());
    }
}

Routine ExplosiveObject::Detonate() {
    co_await WaitForSeconds(damageDelay);
    // The police count the player as having fired (their part offers "shootedon" by name).
    if (fps && !fps->shooted) fps->SendMessage("shootedon");
    PlayBlast();
    DamageInReach();
    if (objectPoolIndex == 0) SetOwnCollidersEnabled(false);
    StartRoutine(DetectDestroyed());
}

void ExplosiveObject::PlayBlast() {
    if (!WeaponEffectsComponent) WeaponEffectsComponent = Object::FindObjectOfType<WeaponEffects>();
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(transform()->position());
    if (MeshRenderer* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
    if (aSource) {
        aSource->pitch = Random::Range(kLowestBlastPitch * Time::timeScale(), Time::timeScale());
        aSource->Play();
    }
    audioPlayed = true;
}

// Linear fall-off from the centre; colliders shielded by `obstructionMask` and scraps below 1 are spared.
void ExplosiveObject::DamageInReach() {
    const Vector3 centre = transform()->position();
    for (Collider* collider : Physics::OverlapSphere(centre, radius, blastMask.value)) {
        if (!collider || collider->transform() == transform() || Shielded(*collider)) continue;
        hitCollider = collider;
        const float d = Vector3::Distance(centre, collider->transform()->position());
        explosionDamageAmt = explosionDamage * std::clamp(1.0f - d / radius, 0.0f, 1.0f);
        if (explosionDamageAmt < 1.0f) continue;
        GameObject& target = *collider->gameObject();
        switch (target.layer()) {
            case kPropLayer:
                HitLooseProp(target);
                break;
            case kStreetLayer:
                HitOnStreet(target, *collider);
                break;
            case kPlayerLayer:
                if (FPSPlayer* player = target.GetComponent<FPSPlayer>())
                    player->ApplyDamage(explosionDamageAmt);
                break;
            case kCharacterLayer:
                HitCharacterLayer(target);
                break;
            default:
                break;
        }
    }
    hitCollider = nullptr;
}

bool ExplosiveObject::Shielded(const Collider& collider) const {
    return Physics::Linecast(collider.transform()->position(), transform()->position(), obstructionMask.value,
                             QueryTriggerInteraction::Ignore);
}

// On the prop layer only the first receiver counts.
void ExplosiveObject::HitLooseProp(GameObject& target) const {
    if (BreakableObject* prop = target.GetComponent<BreakableObject>()) {
        prop->destroyobject();
    } else if (ExplosiveObject* other = target.GetComponent<ExplosiveObject>()) {
        if (other->detonatecar) {
            other->ApplyDamage(kCarBlastDamage);
            if (other->lifebarobj && other->life && other->initialhitpoints > 0.0f)
                other->life->SetFillAmount(other->hitPoints / other->initialhitpoints);
        } else {
            other->ApplyDamage(kChainBlastDamage);
        }
    } else if (MineExplosion* mine = target.GetComponent<MineExplosion>()) {
        mine->ApplyDamage(explosionDamageAmt);
    } else if (AppleFall* fruit = target.GetComponent<AppleFall>()) {
        fruit->ApplyDamage(explosionDamageAmt);
    }
}

// On the street layer every matching row applies.
void ExplosiveObject::HitOnStreet(GameObject& target, Collider& collider) const {
    if (strobelight* prop = target.GetComponent<strobelight>(); prop && prop->objecttraffic) {
        if (Rigidbody* body = target.GetComponent<Rigidbody>()) body->isKinematic = false;
        prop->destroyobj();
    }
    if (BreakableObject* prop = target.GetComponent<BreakableObject>()) {
        if (prop->gasexplosive)
            prop->destroygasexplosion();
        else
            prop->destroyobject();
    }
    if (Rigidbody* body = collider.attachedRigidbody())
        body->AddExplosionForce(blastForce * body->mass, transform()->position(), radius, kUpwardsModifier,
                                ForceMode::Impulse);
}

void ExplosiveObject::HitCharacterLayer(GameObject& target) const {
    if (PedestrianIndividual* walker = target.GetComponent<PedestrianIndividual>()) {
        walker->actualLife -= kPedestrianBlastDamage;
        if (walker->actualLife < kPedestrianDeathLife) {
            walker->GoToDead();
            walker->actualLife = kPedestrianLifeAfterDeath;
            if (WeaponEffectsComponent)
                RestartEffectAt(WeaponEffectsComponent->explosiongore.get(), walker->transform()->position());
            walker->SendMessage("deadtime2");
            PoliceStep();
        }
    }
    ThrowTrafficCar(target);
    if (ExplosiveObject* other = target.GetComponent<ExplosiveObject>()) HitMissionTarget(*other);
    if (LocationDamage* part = target.GetComponent<LocationDamage>()) {
        if (!part->brian) {
            part->ApplyDamage(kCharacterPartBlastDamage, Vector3::zero, transform()->position(), transform(),
                              false, true);
        } else {
            if (Transform* parent = part->transform()->parent())
                if (AI* ai = parent->GetComponent<AI>()) ai->SetEnabled(true);
            part->hitbrian();
        }
    }
}

void ExplosiveObject::ThrowTrafficCar(GameObject& target) const {
    GenericTrafficVehicleImpostor* impostor = target.GetComponent<GenericTrafficVehicleImpostor>();
    if (!impostor || impostor->taxi) return;
    Transform* parent = target.transform()->parent();
    CarTrafficVehicle* car = parent ? parent->GetComponent<CarTrafficVehicle>() : nullptr;
    if (!car || car->destroyon) return;
    car->destroyon = true;
    car->Initdelay();
    if (Rigidbody* body = target.GetComponent<Rigidbody>()) {
        body->mass = kThrownMass;
        body->isKinematic = false;
        body->SetVelocity(Vector3(0.0f, kThrownLift, 0.0f));
    }
    Vector3 euler = target.transform()->localEulerAngles();
    euler.x = kThrownTipDegrees;
    target.transform()->SetLocalEulerAngles(euler);
    car->impostorMaxSpeed = kThrownImpostorSpeed;
    if (WeaponEffectsComponent)
        RestartEffectAt(WeaponEffectsComponent->explosion.get(), target.transform()->position());
    PoliceStep();
}

// The campaign's targets under a blast: the truck wears down, the boss dies at once, the aeroplane
// comes down after enough blasts.
void ExplosiveObject::HitMissionTarget(ExplosiveObject& target) const {
    if (target.truckobjective) {
        target.hitPoints -= kTruckBlastDamage;
        if (target.life && target.initialhitpoints > 0.0f)
            target.life->SetFillAmount(target.hitPoints / target.initialhitpoints);
        if (target.hitPoints <= 0.0f && !target.detonated) {
            target.detonated = true;
            if (target.fps) target.fps->truckobjective -= 1;
            target.revivetruck();
        }
    } else if (target.vip) {
        if (target.fps) target.fps->vip -= 1;
        target.revivevip();
    } else if (target.airplane) {
        target.hitPoints -= kAirplaneBlastDamage;
        if (target.hitPoints <= 0.0f && !target.detonated) target.detonated = true;
        PoliceStep();
    }
}

void ExplosiveObject::PoliceStep() const {
    if (!fps || !fps->police) return;
    fps->activespawnerinit();
    fps->Updatestars();
}

void ExplosiveObject::RestartEffectAt(GameObject* effect, const Vector3& position) const {
    if (!effect) return;
    effect->transform()->SetPosition(position);
    effect->SetActive(false);
    effect->SetActive(true);
}

void ExplosiveObject::SetOwnCollidersEnabled(bool enabled) {
    if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(enabled);
    if (MeshCollider* mesh = GetComponent<MeshCollider>()) mesh->SetEnabled(enabled);
}

Routine ExplosiveObject::DetectDestroyed() {
    co_await WaitForSeconds(kResetDelay);
    ResetExplosiveObject();
    if (objectPoolIndex != 0 && KelObjectPool::instance)
        KelObjectPool::instance->RecyclePooledObj(objectPoolIndex, gameObject());
}

// A blown-up explosive placed in the scene has no colliders left: showing it again would leave a barrel
// that cannot be shot, so it stays hidden. A pooled one comes back whole when it is handed out again.
void ExplosiveObject::ResetExplosiveObject() {
    detonated = false;
    audioPlayed = false;
    hitPoints = initialhitpoints;
    if (detonatecar || objectPoolIndex == 0) return;
    if (MeshRenderer* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(true);
}

void ExplosiveObject::revivetruck() {
    deadobj = true;
    if (objred) objred->SetActive(false);
    StartRoutine(DeactivateAfter(gameObject(), kTargetRemovalDelay));
}

void ExplosiveObject::revivevip() {
    deadobj = true;
    if (objred) objred->SetActive(false);
    StartRoutine(DeactivateAfter(gameObject(), kTargetRemovalDelay));
}

// minimal until the mission targets land
void ExplosiveObject::resetcar() {
    if (initialhitpoints > 0.0f) hitPoints = initialhitpoints;
    die = false;
}
// end minimal until the mission targets land
