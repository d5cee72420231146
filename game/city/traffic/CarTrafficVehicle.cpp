/*
 * Runs a traffic car that has two bodies: a simple one carried along the lane and a drivable one
 * that stays switched off until MakeItReal. AwakeExtended finds both by child name and fits the
 * parts with what they lack; OnEnableExtended then puts the car back to a fresh state for each
 * ride. Trigger contacts adjust impostorMaxSpeed, while a knocked-out car goes through Initdelay,
 * which swaps colliders, waits and calls ResetBodies. The claxon flag is shared by player contact,
 * taxi stop and recovery, and keeps the horn quiet while it is set.
 */
#include "game/city/traffic/CarTrafficVehicle.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Debug.h"
#include "game/city/traffic/BasicFunctions.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/city/traffic/GenericTrafficVehicleImpostorCollisionHandler.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/CarController.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(CarTrafficVehicle, GenericTrafficVehicle) {
    FIELDS(carController, Real, Impostor, ImpostorCarBody, firstDetectionTime, destroyon, carrun, claxon, car,
           damagecar, playerObj, fps, myTransform, move, returnon);
    METHODS(taxitouchplayer, Initdelay, Delayreturnnormal, delayvelocity, lightsnight);
}

namespace {

constexpr int kHitsToWreck = 15;
constexpr float kRecoverTime = 3.0f;
constexpr float kLightsDelay = 0.1f;
constexpr float kGiveWayStop = 1.0f;
constexpr float kGiveWaySpeed = 25.0f;
constexpr float kContactSpeedGain = 10.0f;
// Each contact with another car's body adds speed; past this it adds no more, so a jam of overlapping
// bodies cannot send a car round its lane ever faster.
constexpr float kContactSpeedCap = 60.0f;
constexpr float kIdlePitch = 0.25f;
constexpr float kLooseBodyMass = 4.0f;
// Must match the number of taxi fields on the player that RegisterTaxi lists as slots.
constexpr int kTaxisKept = 4;
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kTrafficBodyLayer = 13;
const Vector3 kRootTriggerSize(2.0f, 1.0f, 4.0f);
const Vector3 kBodyRestPosition(0.0f, 0.05f, 0.602f);
const Vector3 kBodyRestEuler(0.0f, 180.0f, 0.0f);
const Vector3 kBodyScale(1.2f, 1.2f, 1.2f);

void SetKinematic(GameObject* go, bool kinematic) {
    if (!go) return;
    if (auto* body = go->GetComponent<Rigidbody>()) body->isKinematic = kinematic;
}

void SwitchBox(BoxCollider* box, bool on) {
    if (box) box->SetEnabled(on);
}

}  // namespace

// ---- hooks ----

bool CarTrafficVehicle::GetSplineMovementAllowed() {
    // Hiding the simple body, as MakeItReal does when it swaps bodies, or raising the stop flag,
    // as its fallback does, ends movement along the lane.
    return Impostor && Impostor->activeSelf() && !forceImpostorStoppedIfExists;
}

void CarTrafficVehicle::AwakeExtended() {
    Transform* root = transform();
    if (Transform* real = foundation::BasicFunctions::GetTransformInChildsByName(root, "Real"))
        Real = real->gameObject();
    if (Transform* body = foundation::BasicFunctions::GetTransformInChildsByName(root, "Impostor"))
        Impostor = body->gameObject();
    if (Impostor)
        ImpostorCarBody =
            foundation::BasicFunctions::GetTransformInChildsByName(Impostor->transform(), "CarBody");
    if (Real) {
        Real->SetActive(false);
        carController = Real->GetComponent<CarController>();
        if (carController) carController->SetEnabled(false);
    }
    if (Impostor)
        for (Transform* child : Impostor->transform()->children()) {
            GameObject* part = child->gameObject();
            if (!part->GetComponent<GenericTrafficVehicleImpostorCollisionHandler>())
                part->AddComponent<GenericTrafficVehicleImpostorCollisionHandler>();
            // A part without a collider has nothing for a body to carry (as with lane points).
            if (part->GetComponent<Collider>() && !part->GetComponent<Rigidbody>())
                part->AddComponent<Rigidbody>()->isKinematic = true;
        }
    foundation::BasicFunctions::SetIgnoreRaycastLayerForAllChildBoxCollidersInside(root);
    // Set after the sweep above so that this layer is the last one written; RegisterTaxi changes
    // it again for the taxis it accepts.
    if (Transform* body = BodyChild()) body->gameObject()->SetLayer(kTrafficBodyLayer);
    if (BoxCollider* box = RootBox()) box->size = kRootTriggerSize;
    // Runs after the loop over the parts, so a child moved in here gets no handler or rigidbody
    // from that loop. It keeps its place in the world.
    if (root->childCount() > 2 && Impostor) root->GetChild(2)->SetParent(Impostor->transform(), true);
}

void CarTrafficVehicle::OnEnableExtended() {
    if (!fps) {
        if (!playerObj) playerObj = traffic::BasicFunctions::GetPlayerThroughMainCamera();
        if (playerObj) fps = playerObj->GetComponent<FPSPlayer>();
    }
    myTransform = transform();
    if (Real) Real->SetActive(false);
    if (Impostor) Impostor->SetActive(true);
    destroyon = carrun = claxon = car = move = false;
    damagecar = kHitsToWreck;
    ResetBodies();
    if (Impostor) Impostor->transform()->SetLocalScale(kBodyScale);
    // Started after ResetBodies, which has just switched the lights off.
    StartRoutine("lightsnight", lightsnight());
    if (carController) carController->SetEnabled(false);
    if (IsTaxi()) RegisterTaxi();
    returnon = true;
}

void CarTrafficVehicle::OnTriggerEnter(Collider& other) {
    GameObject* go = other.gameObject();
    if (auto* player = go->GetComponent<FPSPlayer>()) {
        // While claxon is set, further contacts neither honk nor restart the stop; OnTriggerExit
        // clears it.
        if (!IsTaxi() && !player->ontaxi && !player->driving && !claxon) {
            claxon = true;
            player->claxonsound2();
            // An older stop is cancelled first, or its end would raise the speed again in the
            // middle of the new one.
            StopRoutine("delayvelocity");
            StartRoutine("delayvelocity", delayvelocity());
        }
    }
    // The inner max keeps a car that is already above the cap at its speed instead of slowing it:
    // 19 becomes 29, 55 becomes 60, and 90 stays 90.
    if (go->GetComponent<GenericTrafficVehicleImpostor>() && !IsTaxi())
        impostorMaxSpeed =
            std::min(impostorMaxSpeed + kContactSpeedGain, std::max(impostorMaxSpeed, kContactSpeedCap));
}

void CarTrafficVehicle::OnTriggerExit(Collider& other) {
    if (other.gameObject()->GetComponent<FPSPlayer>() && !IsTaxi()) claxon = false;
}

// ---- operations ----

bool CarTrafficVehicle::GetRealActive() const {
    return Real && Real->activeSelf();
}

void CarTrafficVehicle::MakeItReal(std::string /*zone*/) {
    // Without a usable drivable body the simple one stays in use where it is: the lane lets go of
    // it, its outer box remains a trigger, and the car body becomes a solid, light rigidbody that
    // physics moves.
    if (!Real || !makeItRealAllowed) {
        if (Real) Real->SetActive(false);
        forceImpostorStoppedIfExists = true;
        SetKinematic(Impostor.get(), true);
        SwitchBox(ImpostorBox(), true);
        if (BoxCollider* box = ImpostorBox()) box->isTrigger = true;
        if (BoxCollider* box = CarBodyBox()) {
            box->SetEnabled(true);
            box->isTrigger = false;
        }
        if (ImpostorCarBody)
            if (auto* body = ImpostorCarBody->gameObject()->GetComponent<Rigidbody>()) {
                body->isKinematic = false;
                body->mass = kLooseBodyMass;
            }
        return;
    }
    Real->SetActive(true);
    if (Impostor) Impostor->SetActive(false);
    if (!AITarget) {
        Debug::Log("There is no AITarget, searching...");
        FindNearestTarget();
    }
    if (AITarget && carController)
        carController->SetTarget(AITarget.get());
    else
        Debug::Log("No AITarget found");
}

void CarTrafficVehicle::taxitouchplayer() {
    if (playerObj) lastDetectedThing = playerObj->transform();
    // Sets the hold to its full length rather than adding to it, so repeated touches do not pile
    // up.
    canotBeMovedBySplineCounter = timeBeforeContinueInTheSpline;
    if (Transform* body = BodyChild())
        if (auto* engine = body->gameObject()->GetComponent<AudioSource>()) engine->pitch = kIdlePitch;
    if (!claxon) {
        claxon = true;
        if (fps) fps->claxonsound();
    }
}

void CarTrafficVehicle::Initdelay() {
    // A second hit during the wait starts the recovery over, so the car lies for the full three
    // seconds after the last one.
    StopRoutine("Delayreturnnormal");
    StartRoutine("Delayreturnnormal", Delayreturnnormal());
}

void CarTrafficVehicle::SetCannotBeMovedBySplineCounterByAngle(float /*angle*/) {
    canotBeMovedBySplineCounter = timeBeforeContinueInTheSpline;
}

Routine CarTrafficVehicle::Delayreturnnormal() {
    // The wreck's colliders are in place before the wait, so the thrown body collides as a wreck
    // while it lasts.
    SetWreckColliders(true);
    if (GameObject* lights = Lights()) lights->SetActive(false);
    co_await WaitForSeconds(kRecoverTime);
    claxon = destroyon = carrun = move = false;
    damagecar = kHitsToWreck;
    SetWreckColliders(false);
    ResetBodies();
}

Routine CarTrafficVehicle::delayvelocity() {
    // The earlier speed is not restored: a car that came at 19 stands for one second and goes on
    // at 25.
    impostorMaxSpeed = 0.0f;
    co_await WaitForSeconds(kGiveWayStop);
    impostorMaxSpeed = kGiveWaySpeed;
}

Routine CarTrafficVehicle::lightsnight() {
    // The night flag is read after the wait, so its value at that moment counts; without a player
    // the lights stay off.
    co_await WaitForSeconds(kLightsDelay);
    if (GameObject* lights = Lights()) lights->SetActive(fps && fps->night);
}

// ---- helpers ----

// The simple body back on its lane: a kinematic trigger at the car's origin, its car body kinematic and
// turned round as the model is built; the body's own box off, the lane car's boxes on.
void CarTrafficVehicle::ResetBodies() {
    SetWreckColliders(false);
    if (GameObject* lights = Lights()) lights->SetActive(false);
    if (Impostor) {
        SetKinematic(Impostor.get(), true);
        if (BoxCollider* box = ImpostorBox()) box->isTrigger = true;
        Impostor->transform()->SetLocalPosition(Vector3::zero);
        Impostor->transform()->SetLocalRotation(Quaternion::identity);
    }
    if (ImpostorCarBody) {
        // Made kinematic before it is moved, so that physics no longer drives a thrown body once
        // it is back at rest.
        SetKinematic(ImpostorCarBody->gameObject(), true);
        ImpostorCarBody->SetLocalPosition(kBodyRestPosition);
        ImpostorCarBody->SetLocalRotation(Quaternion::Euler(kBodyRestEuler));
    }
}

// A wreck tumbles on its car body's box alone; a car on its lane keeps the lane car's two boxes.
void CarTrafficVehicle::SetWreckColliders(bool wrecked) {
    SwitchBox(RootBox(), !wrecked);
    SwitchBox(ImpostorBox(), !wrecked);
    SwitchBox(CarBodyBox(), wrecked);
}

void CarTrafficVehicle::RegisterTaxi() {
    // The count is raised before it is used as an index: the first taxi takes it from 0 to 1 and
    // fills slot 0, the fourth takes it from 3 to 4 and fills slot 3, and a fifth finds 4 and
    // returns.
    if (!fps || fps->taxinumber > kTaxisKept - 1) return;
    ++fps->taxinumber;
    if (Transform* body = BodyChild()) body->gameObject()->SetLayer(kIgnoreRaycastLayer);
    Ref<Transform>* slots[kTaxisKept] = {&fps->taxi1, &fps->taxi2, &fps->taxi3, &fps->taxi4};
    *slots[fps->taxinumber - 1] = transform();
}

GameObject* CarTrafficVehicle::Lights() const {
    // The lights are the second child of the simple body, so the order of its children matters and
    // fewer than two means none.
    if (!Impostor || Impostor->transform()->childCount() < 2) return nullptr;
    return Impostor->transform()->GetChild(1)->gameObject();
}

BoxCollider* CarTrafficVehicle::RootBox() const {
    return GetComponent<BoxCollider>();
}

BoxCollider* CarTrafficVehicle::ImpostorBox() const {
    return Impostor ? Impostor->GetComponent<BoxCollider>() : nullptr;
}

BoxCollider* CarTrafficVehicle::CarBodyBox() const {
    return ImpostorCarBody ? ImpostorCarBody->gameObject()->GetComponent<BoxCollider>() : nullptr;
}

// The lane point nearest the car; on equal distances the later one in the lane's list.
void CarTrafficVehicle::FindNearestTarget() {
    if (!linkedTrafficVehiclePath) return;
    // Called while AITarget is empty: the first valid point is then taken whatever its distance,
    // and later ones must be at most as far. Distances 8, 5, 5 end on the third. With a target
    // already set, best at 0 would turn away any point farther than that.
    float best = 0.0f;
    for (const Ref<TrafficVehiclePathPoint>& p :
         linkedTrafficVehiclePath->NormalTrafficVehiclePathPointList) {
        if (!p) continue;
        const float d = Vector3::Distance(transform()->position(), p->transform()->position());
        if (!AITarget || d <= best) {
            AITarget = p->transform();
            best = d;
        }
    }
    if (AITarget) totalDistanceToNextTarget = best;
}
