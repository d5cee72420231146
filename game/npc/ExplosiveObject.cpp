/*
 * Keeps hit points for several sorts of object and ends each in its own way: props explode, cars
 * become wrecks and are revived, mission targets are marked and counted on the player, and trigger
 * points report an arriving vehicle. Props and cars are hurt through ApplyDamage; a prop's blast
 * goes through DamageInReach, which may hit further instances and sends mission targets through
 * HitMissionTarget. Endings take time and run as routines, so `detonated`, `die` and `deadobj`
 * mark one under way and stop it from being started or counted twice. OnEnable runs before Start
 * and repeats the set-up at each return.
 */
#include "game/npc/ExplosiveObject.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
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
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/cars/VCXCarControllerV2.h"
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
    METHODS(ApplyDamage, Detonate, DetectDestroyed, ResetExplosiveObject, resetcar, revivetruck, revivevip,
            revivevip2, revivecar, revivetruckobj, delayrocket, delayairplaneoff, delayinit, delaydistance,
            delaylife, delayobjective);
}

namespace {

// The target's layer decides which receivers a blast looks for, so an object on another layer is
// not affected by it.
constexpr int kPropLayer = 0;
constexpr int kStreetLayer = 10;
constexpr int kPlayerLayer = 11;
constexpr int kCharacterLayer = 13;
// The blast amounts here are fixed: distance decides whether such a target is hit at all, not how
// hard. Players, mines and fruit take the scaled amount instead.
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
constexpr float kBossBlastRemovalDelay = 0.1f;
// Mission targets and cars.
constexpr float kTruckBaseHitPoints = 350.0f;
constexpr float kTruckHitPointsPerMission = 10.0f;
constexpr float kAirplaneHitPoints = 100.0f;
constexpr float kRocketArmDelay = 0.02f;
constexpr float kAirplaneStay = 40.0f;
constexpr float kRegisterDelay = 1.0f;
constexpr float kMarkerDistanceEvery = 2.0f;
constexpr float kDistanceEvery = 5.0f;
constexpr float kMissionVehicleRevival = 1.0f;
constexpr float kWreckRevival = 10.0f;
constexpr float kIntactCarRevival = 4.0f;
constexpr float kSmokeBelowShare = 0.5f;
// The order of a car's children is a contract: 0 to 6 are the intact parts, 7 the wreck, 8 the
// smoke and 9 the icon. Moving a child in the car's hierarchy shows or hides the wrong thing.
constexpr int kIntactParts = 7;  // children 0..6
constexpr int kWreckChild = 7;
constexpr int kSmokeChild = 8;
constexpr int kIconChild = 9;
constexpr float kKnockedLift = 5.0f;

}  // namespace

void ExplosiveObject::Start() {
    if (!playerObj) FindPlayer();
    myTransform = transform();
    // The airplane takes its hit points from its enable set-up, which ran just before.
    if (!airplane) hitPoints = initialhitpoints;
    aSource = GetComponent<AudioSource>();
    PrepareLifeBarAndMarker();
}

// The floating life bar: its second child goes under its first, which the bar loop moves on the screen.
void ExplosiveObject::PrepareLifeBarAndMarker() {
    // Expects the bar's child 0 to be the moving holder and that holder's first child to carry the
    // fill image. The second child is moved under the holder so that both travel together.
    if ((truckobjective || lifebarobj) && lifebar && lifebar->transform()->childCount() > 0) {
        Transform* turn = lifebar->transform()->GetChild(0);
        if (lifebar->transform()->childCount() > 1) lifebar->transform()->GetChild(1)->SetParent(turn, false);
        lifebarturn = turn->gameObject();
        if (turn->childCount() > 0) life = turn->GetChild(0)->gameObject()->GetComponent<Image>();
    }
    if (!objective && !objred) return;
    if (objred) {
        objred->SetActive(true);
        if (objred->transform()->childCount() > 0) {
            objredtransform = objred->transform()->GetChild(0);
            objredtransform->SetLocalScale(Vector3::one);
        }
        obtrans = objred->transform();
    }
    // Belongs to the scale of one set above. ScaleMarker rescales only when the distance band
    // differs from this value, so the two must be reset together.
    mydistante = 1;
}

// Reaches the player through the main camera's control, then takes the shared weapon effects from
// the player. `enter` is fetched before the early return, so a car knows its own entry component
// even when no player exists yet.
void ExplosiveObject::FindPlayer() {
    GameObject* camera = GameObject::Find("Main Camera");
    CameraControl* control = camera ? camera->GetComponent<CameraControl>() : nullptr;
    enter = GetComponent<VCXEnterExitCar>();
    if (camera) {
        cameraobj = camera;
        cameraTransform = camera->transform();
        cameracamera = camera->GetComponent<Camera>();
    }
    // Leaves `fps` null; the code that uses it checks for that, and SetUpTarget searches again at
    // the next enable.
    if (!control || !control->playerObj) return;
    playerObj = control->playerObj;
    playerTransform = playerObj->transform();
    fps = playerObj->GetComponent<FPSPlayer>();
    if (fps) WeaponEffectsComponent = fps->WeaponEffectsComponent;
}

// True when none of the roles that need to stay enabled is set. A car with `detonatecar` passes as
// well, so it is switched off after a second like a barrel and enabled again by its revival.
bool ExplosiveObject::IsPlainExplosive() const {
    return !airplane && !truckobjective && !vanhostages && !flatbedgold && !vip && !rocket &&
           !enterfinalgold && !enterfinalrescue;
}

void ExplosiveObject::OnEnable() {
    if (IsPlainExplosive()) StartRoutine(delayoff());
    SetUpTarget();
}

// A plain explosive needs no per-frame step: its hooks and routines run while it is switched off.
Routine ExplosiveObject::delayoff() {
    co_await WaitForSeconds(kPlainSwitchOffDelay);
    SetEnabled(false);
}

void ExplosiveObject::ApplyDamage(float damage) {
    // Taken off before the branch, so CarDamage already sees the lowered value. A mission target
    // loses points here too, but its ending comes from HitMissionTarget.
    hitPoints -= damage;
    if (detonatecar) {
        CarDamage();
        return;
    }
    // Mission targets and the campaign's trigger volumes have their own ends; they never blow up as props.
    if (hitPoints <= 0.0f && !detonated && !truckobjective && !airplane && !vip && !enterfinalgold &&
        !enterfinalrescue) {
        // Set before the routine starts, because Detonate first waits `damageDelay`; another hit
        // during that wait would otherwise start a second blast.
        detonated = true;
        StartRoutine(Detonate());
    }
}

// Waits, shows the blast, damages what is in reach and then starts the reset. The delay also
// spaces out a chain, since each explosive set off by another waits its own time first.
Routine ExplosiveObject::Detonate() {
    co_await WaitForSeconds(damageDelay);
    // The police count the player as having fired (their part offers "shootedon" by name).
    if (fps && !fps->shooted) fps->SendMessage("shootedon");
    PlayBlast();
    DamageInReach();
    // Index 0 means placed in the scene and not pooled; such an explosive loses its colliders for
    // good.
    if (objectPoolIndex == 0) SetOwnCollidersEnabled(false);
    StartRoutine(DetectDestroyed());
}

void ExplosiveObject::PlayBlast() {
    if (!WeaponEffectsComponent) WeaponEffectsComponent = Object::FindObjectOfType<WeaponEffects>();
    if (WeaponEffectsComponent) WeaponEffectsComponent->ExplosionEffect(transform()->position());
    // Only the renderer is switched off; the object stays active while its sound plays and the
    // reset waits.
    if (MeshRenderer* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
    if (aSource) {
        // The pitch follows the time scale, so the blast sounds lower in slow motion: at a scale
        // of 0.5 it lies between 0.375 and 0.5.
        aSource->pitch = Random::Range(kLowestBlastPitch * Time::timeScale(), Time::timeScale());
        aSource->Play();
    }
    audioPlayed = true;
}

// Linear fall-off from the centre; colliders shielded by `obstructionMask` and scraps below 1 are spared.
void ExplosiveObject::DamageInReach() {
    const Vector3 centre = transform()->position();
    for (Collider* collider : Physics::OverlapSphere(centre, radius, blastMask.value)) {
        // Skips only colliders on this very object; one on a child counts as a target like any
        // other.
        if (!collider || collider->transform() == transform() || Shielded(*collider)) continue;
        hitCollider = collider;
        // Measured to the target's origin, not its nearest surface. With radius 10 and damage 100,
        // a target at 4 takes 60 and one at 9.95 would take 0.5 and is spared. A large collider
        // that reaches into the sphere from an origin outside it is clamped to 0 and spared as
        // well.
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
    // Holds the target being handled only while the loop runs.
    hitCollider = nullptr;
}

bool ExplosiveObject::Shielded(const Collider& collider) const {
    // Traces from the target's origin to the centre of the blast; triggers do not shield.
    return Physics::Linecast(collider.transform()->position(), transform()->position(), obstructionMask.value,
                             QueryTriggerInteraction::Ignore);
}

// On the prop layer only the first receiver counts.
void ExplosiveObject::HitLooseProp(GameObject& target) const {
    if (BreakableObject* prop = target.GetComponent<BreakableObject>()) {
        prop->destroyobject();
    } else if (ExplosiveObject* other = target.GetComponent<ExplosiveObject>()) {
        // A car takes a fixed 25, so it survives several blasts, and its bar is updated here at
        // once. Any other explosive gets 1000, enough to set off one with up to 1000 hit points.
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
        // Released before the prop is destroyed, because a kinematic body does not react to forces
        // such as the blast impulse below.
        if (Rigidbody* body = target.GetComponent<Rigidbody>()) body->isKinematic = false;
        prop->destroyobj();
    }
    if (BreakableObject* prop = target.GetComponent<BreakableObject>()) {
        // Gas props have a destruction of their own, so the flag has to be tested before the plain
        // one is called.
        if (prop->gasexplosive)
            prop->destroygasexplosion();
        else
            prop->destroyobject();
    }
    // An impulse multiplied by the body's mass gives light and heavy bodies the same change of
    // speed. The push is given per collider, so a body with two colliders in reach is pushed
    // twice.
    if (Rigidbody* body = collider.attachedRigidbody())
        body->AddExplosionForce(blastForce * body->mass, transform()->position(), radius, kUpwardsModifier,
                                ForceMode::Impulse);
}

// The checks are not exclusive: an object that carries several of these components is handled once
// for each.
void ExplosiveObject::HitCharacterLayer(GameObject& target) const {
    if (PedestrianIndividual* walker = target.GetComponent<PedestrianIndividual>()) {
        walker->actualLife -= kPedestrianBlastDamage;
        // A walker with 100 life drops to -900 and dies; one would need at least 1050 to stay at
        // 50 and live.
        if (walker->actualLife < kPedestrianDeathLife) {
            walker->GoToDead();
            // Restored right after the death, so that the walker has full life when it is used
            // again.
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
            // The behaviour is switched on first, so that it is enabled when the gore hit acts on
            // the character.
            if (Transform* parent = part->transform()->parent())
                if (AI* ai = parent->GetComponent<AI>()) ai->SetEnabled(true);
            part->hitbrian();
        }
    }
}

// A blasted vehicle is thrown up, heavier and no longer kinematic, and tipped on its nose.
void ExplosiveObject::ThrowUpAndTip(GameObject& target) {
    // The body must stop being kinematic before it gets its velocity, since a kinematic body
    // ignores one. Setting the velocity directly makes the throw equally high for any vehicle.
    if (Rigidbody* body = target.GetComponent<Rigidbody>()) {
        body->mass = kThrownMass;
        body->isKinematic = false;
        body->SetVelocity(Vector3(0.0f, kThrownLift, 0.0f));
    }
    Vector3 euler = target.transform()->localEulerAngles();
    // Set and not added, so repeated blasts do not turn the vehicle further; its heading and roll
    // are kept.
    euler.x = kThrownTipDegrees;
    target.transform()->SetLocalEulerAngles(euler);
}

void ExplosiveObject::ThrowTrafficCar(GameObject& target) const {
    GenericTrafficVehicleImpostor* impostor = target.GetComponent<GenericTrafficVehicleImpostor>();
    if (!impostor || impostor->taxi) return;
    Transform* parent = target.transform()->parent();
    CarTrafficVehicle* car = parent ? parent->GetComponent<CarTrafficVehicle>() : nullptr;
    // One wreck per car: `destroyon` stays set from the first blast, so later ones neither throw
    // it again nor raise another police step.
    if (!car || car->destroyon) return;
    car->destroyon = true;
    car->Initdelay();
    ThrowUpAndTip(target);
    car->impostorMaxSpeed = kThrownImpostorSpeed;
    if (WeaponEffectsComponent)
        RestartEffectAt(WeaponEffectsComponent->explosion.get(), target.transform()->position());
    PoliceStep();
}

// The campaign's targets under a blast: the truck wears down, the boss dies at once, the aeroplane
// comes down after enough blasts.
void ExplosiveObject::HitMissionTarget(ExplosiveObject& target) const {
    // Works on the target's own fields and routines, while the shared effects come from the
    // exploding object. A target is handled as the first role that matches: truck, then boss, then
    // aeroplane.
    if (target.truckobjective) {
        target.hitPoints -= kTruckBlastDamage;
        if (target.life && target.initialhitpoints > 0.0f)
            target.life->SetFillAmount(target.hitPoints / target.initialhitpoints);
        // A truck in mission 5 starts with 350 + 50 = 400 points and lasts eight blasts of 50. The
        // flag keeps a ninth from lowering the player's count again.
        if (target.hitPoints > 0.0f || target.detonated) return;
        target.detonated = true;
        if (target.life) target.life->SetFillAmount(0.0f);
        if (target.lifebar) target.lifebar->SetActive(false);
        ThrowUpAndTip(*target.gameObject());
        if (WeaponEffectsComponent)
            RestartEffectAt(WeaponEffectsComponent->explosion.get(), target.transform()->position());
        if (target.fps) target.fps->truckobjective -= 1;
        // Started on the target and not on this object, so the removal belongs to the truck that
        // is leaving.
        target.StartRoutine("revivetruckobj", target.revivetruckobj());
    } else if (target.vip) {
        // A boss that is already going counts no second kill, however many blasts reach it.
        if (target.deadobj) return;
        // The figure is stopped and its effect moved into place before `revivevip2` starts the
        // short wait after which the boss is hidden.
        target.KillBoss();
        if (WeaponEffectsComponent)
            RestartEffectAt(WeaponEffectsComponent->explosiongore.get(), target.transform()->position());
        if (target.fps) target.fps->vip -= 1;
        target.revivevip2();
    } else if (target.airplane) {
        // The set-up gives 100 points and a blast takes 250, so a single one brings it down. Later
        // blasts lower the points further but skip the fall because `detonated` is set.
        target.hitPoints -= kAirplaneBlastDamage;
        if (target.hitPoints <= 0.0f && !target.detonated) {
            target.detonated = true;
            Transform* parent = target.transform()->parent();
            if (Animation* flight = parent ? parent->gameObject()->GetComponent<Animation>() : nullptr) {
                // The flight is played on the parent; it has to end, or it would go on moving the
                // falling body along its path.
                flight->SetEnabled(false);
                flight->Stop();
            }
            if (target.transform()->childCount() > 0) {
                Transform* body = target.transform()->GetChild(0);
                if (Rigidbody* falling = body->gameObject()->GetComponent<Rigidbody>())
                    falling->isKinematic = false;
                if (body->childCount() > 0) body->GetChild(0)->gameObject()->SetActive(true);
            }
            if (WeaponEffectsComponent) WeaponEffectsComponent->RestartExplosionSound();
        }
        PoliceStep();
    }
}

void ExplosiveObject::PoliceStep() const {
    // A blast raises the police response only when the police are already after the player.
    if (!fps || !fps->police) return;
    fps->activespawnerinit();
    fps->Updatestars();
}

void ExplosiveObject::RestartEffectAt(GameObject* effect, const Vector3& position) const {
    if (!effect) return;
    // The effect is a single shared object, so a new blast takes it away from the last one. It is
    // moved first and then switched off and on, so that it starts again at the new place.
    effect->transform()->SetPosition(position);
    effect->SetActive(false);
    effect->SetActive(true);
}

void ExplosiveObject::SetOwnCollidersEnabled(bool enabled) {
    // Covers only box and mesh colliders; other shapes on the object keep their state.
    if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(enabled);
    if (MeshCollider* mesh = GetComponent<MeshCollider>()) mesh->SetEnabled(enabled);
}

Routine ExplosiveObject::DetectDestroyed() {
    co_await WaitForSeconds(kResetDelay);
    // Reset comes before the return to the pool, so the pool always receives an explosive that is
    // ready to be handed out.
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
    // A car's looks are handled by ShowCarParts, so its renderer is left alone here.
    if (detonatecar || objectPoolIndex == 0) return;
    if (MeshRenderer* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(true);
}

// ---- mission targets and the player's cars ----

bool ExplosiveObject::IsMissionVehicle() const {
    // Asks the car's entry component and not this object's own flags of the same names.
    return enter && (enter->vanhostages || enter->flatbedgold);
}

// Runs at each enable, so a target that was hidden after its end comes back with fresh points,
// flags and routines.
void ExplosiveObject::SetUpTarget() {
    if (!fps) FindPlayer();
    if (rocket) StartRoutine("delayrocket", delayrocket());
    if (airplane) {
        hitPoints = kAirplaneHitPoints;
        detonated = false;
        Transform* parent = transform()->parent();
        if (Animation* flight = parent ? parent->gameObject()->GetComponent<Animation>() : nullptr)
            flight->SetEnabled(true);
        if (transform()->childCount() > 0) {
            Transform* body = transform()->GetChild(0);
            Rigidbody* falling = body->gameObject()->GetComponent<Rigidbody>();
            // A missing body is added and then held still, so HitMissionTarget later only has to
            // release it to make the aeroplane fall.
            if (!falling) falling = body->gameObject()->AddComponent<Rigidbody>();
            falling->isKinematic = true;
            // Undoes an earlier fall by putting the body back in its place under the animated
            // parent and hiding the child shown when it was hit.
            body->SetLocalPosition(Vector3::zero);
            body->SetLocalRotation(Quaternion::identity);
            if (body->childCount() > 0) body->GetChild(0)->gameObject()->SetActive(false);
        }
        StartRoutine("delayairplaneoff", delayairplaneoff());
    }
    if (truckobjective || lifebarobj) {
        // `life` is normally found in Start, which runs after the first enable, so the bar is
        // refilled here only on later ones.
        if (life) {
            life->SetFillAmount(1.0f);
            if (lifebar) lifebar->SetActive(true);
        }
        // Cleared before the routines start, since the life bar loop ends as soon as it sees
        // `deadobj`.
        change = detonated = deadobj = false;
        StartRoutine("delaydistance", delaydistance());
        StartRoutine("delayinit", delayinit());
        StartRoutine("delaylife", delaylife());
    }
    if (vip) {
        deadobj = change = false;
        StartRoutine("delaydistance", delaydistance());
        StartRoutine("delayinit", delayinit());
        StartRoutine("delayobjective", delayobjective());
    }
    if (objective || objred) {
        if (objred) objred->SetActive(true);
        if (objredtransform) objredtransform->SetLocalScale(Vector3::one);
        mydistante = 1;
        if (objred) obtrans = objred->transform();
    }
    if (truckobjective) {
        const float mission = static_cast<float>(KeyValueStore::GetInt(StoreKeys::kRealMission));
        // Mission 5 gives 350 + 10 x 5 = 400. Both fields are set, because the bar shows the ratio
        // of the two and must start full.
        hitPoints = initialhitpoints = kTruckBaseHitPoints + kTruckHitPointsPerMission * mission;
    }
    if (detonatecar)
        if (auto* model = GetComponent<VCXCarControllerV2>()) model->touch = model->touch2 = 0;
}

Routine ExplosiveObject::delayrocket() {
    hitPoints = 100.0f;
    detonated = false;
    // The rocket is armed only after this short wait; until then `rocketon` keeps the value it
    // had.
    co_await WaitForSeconds(kRocketArmDelay);
    rocketon = true;
}

Routine ExplosiveObject::delayairplaneoff() {
    co_await WaitForSeconds(kAirplaneStay);
    // An aeroplane that was not hit leaves by hiding its parent; one already shot down is left
    // where it fell.
    if (hitPoints > 0.0f)
        if (Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}

// The target counts itself on the player a second after it appeared.
Routine ExplosiveObject::delayinit() {
    co_await WaitForSeconds(kRegisterDelay);
    if (!fps) co_return;
    if (truckobjective) fps->truckobjective += 1;
    if (vip) fps->vip += 1;
}

Routine ExplosiveObject::delaydistance() {
    for (;;) {
        // Read anew each round, so the interval and the measured point follow a marker that is
        // added or lost later.
        const bool marked = static_cast<bool>(objred);
        co_await WaitForSeconds(marked ? kMarkerDistanceEvery : kDistanceEvery);
        if (playerTransform) {
            const Transform* from = marked && obtrans ? obtrans.get() : transform();
            targetDistance100 = Vector3::Distance(from->position(), playerTransform->position());
            if (marked && fps) fps->targetdistance = targetDistance100;
        }
        // Distances are put into four bands: 1200 gives 1000, 600 gives 500, 200 gives 100 and 120
        // gives 1. ScaleMarker compares bands only, so small movements do not rescale the marker.
        changedistante = targetDistance100 > 1000.0f  ? 1000
                         : targetDistance100 > 500.0f ? 500
                         : targetDistance100 > 150.0f ? 100
                                                      : 1;
    }
}

Routine ExplosiveObject::delaylife() {
    constexpr float kLifeBarEvery = 0.1f;
    while (!deadobj) {
        co_await WaitForSeconds(kLifeBarEvery);
        // The target may end during the wait, so the flag is tested again before the bar is
        // touched.
        if (deadobj) break;
        PlaceLifeBar();
        if (objred) ScaleMarker();
    }
}

// Does the marker's part of the life bar loop for bosses, once a second, as their set-up starts no
// life bar loop.
Routine ExplosiveObject::delayobjective() {
    constexpr float kMarkerEvery = 1.0f;
    while (!deadobj) {
        co_await WaitForSeconds(kMarkerEvery);
        if (deadobj) break;
        ScaleMarker();
    }
}

// The bar follows the target on the screen and is hidden behind the camera, for a gone target and while
// the player drives.
void ExplosiveObject::PlaceLifeBar() {
    if (!lifebarturn || !cameracamera) return;
    const Vector3 screen =
        cameracamera->WorldToScreenPoint(transform()->position() + Vector3::up * heightbar);
    lifebarturn->transform()->SetPosition(screen);
    // A negative depth means behind the camera, where the projected point would still land
    // somewhere on the screen.
    const bool inFront = screen.z >= 0.0f;
    const bool shown = inFront && !deadobj && !incar && !(enter && enter->getincar);
    if (lifebar) lifebar->SetActive(shown);
    if (shown && life && initialhitpoints > 0.0f) life->SetFillAmount(hitPoints / initialhitpoints);
}

// A far target's marker is drawn bigger, so that it stays visible.
void ExplosiveObject::ScaleMarker() {
    // The marker turns to the camera on each call; only the change of size below depends on the
    // band.
    if (cameraTransform && obtrans) obtrans->LookAt(cameraTransform->position());
    if (changedistante == mydistante || !objredtransform) return;
    // A target 600 away is in band 500 and drawn 20 times as large, one at 200 only 5 times.
    const float scale = changedistante == 100    ? 5.0f
                        : changedistante == 500  ? 20.0f
                        : changedistante == 1000 ? 40.0f
                                                 : 1.0f;
    objredtransform->SetLocalScale(Vector3(scale, scale, scale));
    mydistante = changedistante;
}

void ExplosiveObject::SetChildShown(int child, bool shown) const {
    // A child that does not exist is passed over, so cars with fewer parts can use the same
    // indices.
    if (child < transform()->childCount()) transform()->GetChild(child)->gameObject()->SetActive(shown);
}

void ExplosiveObject::ShowCarParts(bool intact) {
    for (int c = 0; c < kIntactParts; ++c) SetChildShown(c, intact);
    SetChildShown(kWreckChild, !intact);
}

void ExplosiveObject::CarDamage() {
    // A wreck takes no more damage, which also keeps the mission counts below from dropping twice
    // for one car.
    if (die) return;
    if (auto* model = GetComponent<VCXCarControllerV2>(); model && model->engineSoundOff)
        model->engineSoundOff->SetEnabled(false);
    // A car that starts with 200 points smokes from the first hit that leaves fewer than 100.
    if (hitPoints < kSmokeBelowShare * initialhitpoints) SetChildShown(kSmokeChild, true);
    if (hitPoints > 0.0f) return;
    // The icon is only hidden, not destroyed: the revival shows the same child again.
    SetChildShown(kIconChild, false);
    if (fps && enter && enter->vanhostages) fps->vanhostages -= 1;
    if (fps && enter && enter->flatbedgold) fps->flatbedgold -= 1;
    // The wreck first: the revival's wait is chosen by what the car now is.
    Wreck();
    StartRoutine("revivecar", revivecar());
}

void ExplosiveObject::Wreck() {
    if (WeaponEffectsComponent) {
        WeaponEffectsComponent->RestartExplosionSound();
        RestartEffectAt(WeaponEffectsComponent->explosion.get(), transform()->position());
    }
    ShowCarParts(false);
    // MissionPointContact accepts only cars tagged Usable, so a wreck does not count there until
    // the revival restores the tag.
    gameObject()->SetTag("Untagged");
    die = true;
    // The buttons are looked up only when needed and then kept; they are told only while the
    // player is driving.
    if (fps && fps->driving) {
        if (!mobile)
            if (GameObject* canvas = GameObject::Find("VCXCanvas"))
                mobile = canvas->GetComponent<VCXMobileButtons>();
        if (mobile) mobile->down();
    }
}

void ExplosiveObject::resetcar() {
    // Resets a car without wrecking it: `die` is normally still false, so an ordinary car comes
    // back after 4 s and a mission vehicle after 1 s.
    StartRoutine("revivecar", revivecar());
}

Routine ExplosiveObject::revivecar() {
    if (respawn) SetChildShown(kIconChild, false);
    // The mission role is tested first, so a wrecked mission vehicle also waits only 1 s;
    // otherwise a wreck waits 10 s and an intact car 4 s.
    co_await WaitForSeconds(IsMissionVehicle() ? kMissionVehicleRevival
                            : die              ? kWreckRevival
                                               : kIntactCarRevival);
    SetChildShown(kWreckChild, false);
    SetChildShown(kSmokeChild, false);
    for (int c = 0; c < kIntactParts; ++c) SetChildShown(c, true);
    gameObject()->SetTag("Usable");
    die = false;
    // Ends a life bar loop that is still running. It has to come before the enabling below, whose
    // set-up clears the flag again for a car with a life bar.
    deadobj = true;
    if (enter) enter->activated = false;
    SetEnabled(true);
    if (respawn) {
        transform()->SetPosition(respawn->position());
        transform()->SetRotation(Quaternion::identity);
        SetChildShown(kIconChild, true);
        // Must be read before the points are restored, as it tells a destroyed car from one that
        // was merely reset.
        if (hitPoints <= 0.0f && fps) fps->respawnmsg();
    }
    hitPoints = initialhitpoints;
    if (life) life->SetFillAmount(1.0f);
    // Comes last, because a mission vehicle is not left standing at its place but hidden once it
    // is whole again.
    if (IsMissionVehicle()) gameObject()->SetActive(false);
}

void ExplosiveObject::revivetruck() {
    StartRoutine("revivetruckobj", revivetruckobj());
}

Routine ExplosiveObject::revivetruckobj() {
    if (objred) objred->SetActive(false);
    // Set before the wait, so the life bar and marker loops stop while the truck is still visible
    // in its last second.
    deadobj = true;
    co_await WaitForSeconds(kTargetRemovalDelay);
    // Takes back what the throw changed, so the truck does not fall or roll when it is shown
    // again.
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->isKinematic = true;
    hitPoints = initialhitpoints;
    if (life) life->SetFillAmount(1.0f);
    gameObject()->SetActive(false);
}

// Child 0 is the boss's figure. Its animation is frozen and its second child shown; `revivevipobj`
// reverses both before hiding the boss.
void ExplosiveObject::KillBoss() {
    if (transform()->childCount() == 0) return;
    Transform* look = transform()->GetChild(0);
    if (auto* animator = look->gameObject()->GetComponent<Animator>()) animator->SetEnabled(false);
    if (look->childCount() > 1) look->GetChild(1)->gameObject()->SetActive(true);
}

void ExplosiveObject::revivevip() {
    StartRoutine("revivevipobj", revivevipobj(kTargetRemovalDelay));
}

void ExplosiveObject::revivevip2() {
    // A blast removes the boss after 0.1 s instead of 1 s, as the gore effect takes its place.
    StartRoutine("revivevipobj", revivevipobj(kBossBlastRemovalDelay));
}

Routine ExplosiveObject::revivevipobj(float wait) {
    if (objred) objred->SetActive(false);
    // HitMissionTarget reads this flag to ignore further blasts, so it has to be set before the
    // wait.
    deadobj = true;
    co_await WaitForSeconds(wait);
    if (transform()->childCount() > 0) {
        Transform* look = transform()->GetChild(0);
        if (auto* animator = look->gameObject()->GetComponent<Animator>()) animator->SetEnabled(true);
        if (look->childCount() > 1) look->GetChild(1)->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(false);
}

void ExplosiveObject::OnTriggerEnter(Collider& other) {
    if (detonatecar) {
        CarContact(other);
        return;
    }
    MissionPointContact(other);
}

bool ExplosiveObject::CarMoving() const {
    const auto* model = GetComponent<VCXCarControllerV2>();
    // A car without a controller counts as standing.
    return model && model->runcar;
}

// What a driven car's trigger touches: people and traffic on the character layers, props on any.
void ExplosiveObject::CarContact(Collider& other) {
    GameObject& touched = *other.gameObject();
    const int layer = touched.layer();
    const bool moving = CarMoving();
    constexpr int kIgnoreRaycastLayer = 2;
    // People and traffic are handled only while `explosiveon` is set and `nowactive` is not;
    // objects tagged as vehicles are left out.
    if (explosiveon && !nowactive && (layer == kCharacterLayer || layer == kIgnoreRaycastLayer) &&
        !touched.CompareTag("vehicle"))
        RunOver(touched, moving);
    if (layer == kStreetLayer && moving)
        if (strobelight* prop = touched.GetComponent<strobelight>(); prop && prop->objecttraffic) {
            if (Rigidbody* body = touched.GetComponent<Rigidbody>()) body->isKinematic = false;
            prop->destroyobj();
        }
    // Breakable props give way even to a standing car, unlike the street props above. Gas props
    // are left alone here and go off only in a blast.
    if (layer == kPropLayer || layer == kStreetLayer)
        if (BreakableObject* prop = touched.GetComponent<BreakableObject>(); prop && !prop->gasexplosive)
            prop->destroyobject();
}

void ExplosiveObject::RunOver(GameObject& touched, bool moving) {
    if (PedestrianIndividual* walker = touched.GetComponent<PedestrianIndividual>()) {
        // A standing car does no harm to someone who walks into it.
        if (!moving) return;
        walker->actualLife -= kPedestrianBlastDamage;
        if (walker->actualLife < kPedestrianDeathLife) {
            walker->GoToDead();
            walker->actualLife = kPedestrianLifeAfterDeath;
            walker->deadtime();
            PoliceStep();
        }
        // The cases exclude one another here: what is a walker is not looked at as traffic or as a
        // body part.
        return;
    }
    if (auto* impostor = touched.GetComponent<GenericTrafficVehicleImpostor>()) {
        Transform* parent = touched.transform()->parent();
        CarTrafficVehicle* car = parent ? parent->GetComponent<CarTrafficVehicle>() : nullptr;
        if (!car || car->destroyon) return;
        car->destroyon = true;
        car->Initdelay();
        if (impostor->transform()->childCount() == 0) return;
        // The impostor's first child is thrown and not the impostor itself, with a lift of 5
        // instead of the 30 of a blast. Traffic is knocked away even when this car is standing.
        GameObject* body = impostor->transform()->GetChild(0)->gameObject();
        Rigidbody* thrown = body->GetComponent<Rigidbody>();
        if (!thrown) thrown = body->AddComponent<Rigidbody>();
        thrown->mass = kThrownMass;
        thrown->isKinematic = false;
        thrown->SetVelocity(Vector3(0.0f, kKnockedLift, 0.0f));
        return;
    }
    LocationDamage* part = touched.GetComponent<LocationDamage>();
    if (!part || part->brian || !moving) return;
    const Rigidbody* own = GetComponent<Rigidbody>();
    // The speed is the damage: at 12 units per second a character loses 12 points before its own
    // rules apply, and a car without a body deals 0.
    const float speed = own ? own->velocity().magnitude() : 0.0f;
    // Counts as the player's hit and not as an explosion, with the car as the attacker.
    part->ApplyDamage(speed, Vector3::zero, transform()->position(), transform(), true, false);
}

// The gold truck's hiding point and the prisoners' extraction point.
void ExplosiveObject::MissionPointContact(Collider& other) {
    if (!enterfinalgold && !enterfinalrescue) return;
    // Nothing more is reported once the mission has finished.
    if (!fps || fps->finishmission) return;
    // A car's colliders sit on its children; the car itself is the object of their rigid body.
    Rigidbody* body = other.attachedRigidbody();
    GameObject* toucher = body ? body->gameObject() : other.gameObject();
    VCXEnterExitCar* car = toucher->GetComponent<VCXEnterExitCar>();
    if (!car || !toucher->CompareTag("Usable")) return;
    // Each point accepts only its own vehicle: the gold point the flatbed and the rescue point the
    // van. Another usable car that enters changes nothing.
    if (enterfinalgold && car->flatbedgold) fps->goldfinal = true;
    if (enterfinalrescue && car->vanhostages) fps->rescuefinal = true;
}
