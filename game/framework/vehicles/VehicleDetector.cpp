/*
 * Serves two kinds of visitor to one trigger box. For the framework's main character it tells the
 * vehicle handler which vehicle is near; for the first-person player it runs the taxi ride. The
 * vehicle is the detector's parent, and the car body is its first child, whose own children are
 * picked by index. Board saves the player's walker and rigidbody in rigid and rigid1, and
 * delayenter holds them still for a moment. SetDown frees the player and resets the view, then
 * delayexit lets the traffic car drive on.
 */
#include "game/framework/vehicles/VehicleDetector.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/vehicles/ManageableVehicle.h"
#include "game/framework/vehicles/VehicleHandler.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/VisibleBody.h"

REGISTER_COMPONENT(VehicleDetector, Behaviour) {
    FIELDS(rigid, rigid1);
}

namespace {

const Vector3 kDetectorBox(2.0f, 1.0f, 4.0f);
constexpr float kRidingPitch = 1.0f;
constexpr float kIdlePitch = 0.25f;
constexpr int kDefaultLayer = 0;
// The player may walk inside the taxi but not float up or fall out of it while riding.
constexpr auto kRidingConstraints =
    RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
// Gives vertical movement back after a ride while still keeping physics from tipping the player
// over.
constexpr auto kWalkingConstraints = RigidbodyConstraints::FreezeRotation;

// Accepts null because BodyChild returns null when a car body has fewer children than the index
// needs.
void SetActiveIfAny(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ---- hooks

void VehicleDetector::OnEnable() {
    // Replaces whatever size the box had, each time the detector is enabled.
    if (auto* box = GetComponent<::BoxCollider>()) box->size = kDetectorBox;
}

void VehicleDetector::OnTriggerEnter(::Collider& other) {
    // The two checks are independent: the handler is told about the main character whether or not
    // the parent is a taxi.
    TellHandler(other, true);
    if (::FPSPlayer* player = TaxiPassenger(other)) Board(*player);
}

void VehicleDetector::OnTriggerExit(::Collider& other) {
    TellHandler(other, false);
    if (::FPSPlayer* player = TaxiPassenger(other)) SetDown(*player);
}

// ---- routines

Routine VehicleDetector::delayenter() {
    // Local copies keep this run tied to the player who boarded: the fields may be assigned again
    // during the wait, and the same walker and body must be released afterwards.
    Ref<::FPSRigidBodyWalker> walker = rigid;
    Ref<::Rigidbody> body = rigid1;
    if (walker) {
        walker->sprintActive = false;
        walker->SetEnabled(false);
    }
    // A kinematic body is not moved by forces or gravity, so the player stays in the seat during
    // the hold.
    if (body) body->isKinematic = true;
    co_await WaitForSeconds(kBoardingHold);
    // Checked again because the walker or the body may have gone away during the wait.
    if (walker) walker->SetEnabled(true);
    if (body) body->isKinematic = false;
}

Routine VehicleDetector::delayexit() {
    co_await WaitForSeconds(kLeavingDelay);
    // Looked up after the wait, so a detector that has lost its parent by then simply does
    // nothing.
    Transform* root = transform()->parent();
    if (auto* traffic = root ? root->gameObject()->GetComponent<::CarTrafficVehicle>() : nullptr)
        traffic->carrun = true;
}

// ---- helpers

void VehicleDetector::TellHandler(::Collider& other, bool entering) {
    ::VehicleHandler* handler = ::VehicleHandler::Singleton.get();
    // The component must be on the collider's own object; a collider on a child of the character
    // is ignored.
    if (!handler || !other.gameObject()->GetComponent<::MainCharacter>()) return;
    if (entering) {
        Transform* root = transform()->parent();
        // Overwrites the previous near vehicle, and stores null if the parent is not a manageable
        // vehicle.
        handler->lastVehicleNear = root ? root->gameObject()->GetComponent<::ManageableVehicle>() : nullptr;
    } else {
        handler->LeaveVehicleNear();
    }
}

::FPSPlayer* VehicleDetector::TaxiPassenger(::Collider& other) const {
    // Returns the player just when the parent is tagged taxi and the visitor is tagged Player and
    // has the FPSPlayer component; otherwise null, and the ride code is skipped.
    Transform* root = transform()->parent();
    if (!root || !root->gameObject()->CompareTag("taxi")) return nullptr;
    if (!other.gameObject()->CompareTag("Player")) return nullptr;
    return other.gameObject()->GetComponent<::FPSPlayer>();
}

void VehicleDetector::Board(::FPSPlayer& player) {
    Transform* seated = player.transform();
    // As a child of the detector, the player is carried along with the moving taxi.
    seated->SetParent(transform(), true);
    if (GameObject* seat = BodyChild(kSeatMarker)) {
        seated->SetPosition(seat->transform()->position());
        if (seat->transform()->childCount() > 0)
            seat->transform()->GetChild(0)->gameObject()->SetLayer(kDefaultLayer);
    }
    // Not checked for null: TaxiPassenger has already required a parent before Board is called.
    Transform* root = transform()->parent();
    if (auto* traffic = root->gameObject()->GetComponent<::CarTrafficVehicle>()) {
        // Switched off and on so that its enable step runs again for the stopped taxi.
        traffic->SetEnabled(false);
        traffic->SetEnabled(true);
        // Cleared after the off-and-on, so nothing done in the enable step can set the stopped
        // taxi moving again.
        traffic->carrun = false;
    }
    player.ontaxi = true;
    SetActiveIfAny(player.taxinocamera.get(), true);
    if (auto* engineSound = GetComponent<::AudioSource>()) engineSound->pitch = kRidingPitch;
    auto* body = player.GetComponent<::Rigidbody>();
    if (body) body->constraints = kRidingConstraints;
    // Both fields must be filled before the routine starts, since delayenter copies them at its
    // beginning.
    rigid = player.GetComponent<::FPSRigidBodyWalker>();
    rigid1 = body;
    StartRoutine("delayenter", delayenter());
    // The range includes both ends; missing children and children without a box are passed over.
    for (int i = kFirstPushingCollider; i <= kLastPushingCollider; ++i)
        if (GameObject* child = BodyChild(i))
            if (auto* box = child->GetComponent<::BoxCollider>()) box->SetEnabled(false);
    // Just the height of the box centre is reset; its x and z stay.
    if (auto* box = GetComponent<::BoxCollider>()) box->center = Vector3(box->center.x, 0.0f, box->center.z);
    // The player is already a child here, so this shifts the seated player together with the
    // detector.
    transform()->SetLocalPosition(Vector3::zero);
    player.policepursuiton();
    // The ride starts in first person whatever the player prefers; SetDown brings back the view
    // stored in thirdperson.
    SetView(player, false);
    ShowRidingLook(true);
}

void VehicleDetector::SetDown(::FPSPlayer& player) {
    player.transform()->SetParent(nullptr, true);
    player.ontaxi = false;
    player.zoomed = false;
    SetActiveIfAny(player.taxinocamera.get(), false);
    if (auto* engineSound = GetComponent<::AudioSource>()) engineSound->pitch = kIdlePitch;
    // Swaps the riding constraints for the walking ones, so the player can fall to the ground
    // again.
    if (auto* body = player.GetComponent<::Rigidbody>()) body->constraints = kWalkingConstraints;
    SetView(player, player.thirdperson);
    ShowRidingLook(false);
    // The taxi waits for the leaving delay before it drives on, giving the player time to step
    // clear.
    StartRoutine("delayexit", delayexit());
}

void VehicleDetector::ShowRidingLook(bool riding) {
    SetActiveIfAny(BodyChild(kShownWhileEmpty), !riding);
    SetActiveIfAny(BodyChild(kShownWhileRiding), riding);
    // The body's renderer is switched off, not its object: deactivating the object would also hide
    // the children shown for the ride.
    if (Transform* body = Body())
        if (auto* renderer = body->gameObject()->GetComponent<::MeshRenderer>())
            renderer->SetEnabled(!riding);
    SetActiveIfAny(BodyChild(kAlsoShownWhileRiding), riding);
}

void VehicleDetector::SetView(::FPSPlayer& player, bool thirdPerson) {
    ::CameraControl* camera = player.CameraControlComponent.get();
    if (!camera) return;
    camera->thirdPersonActive = thirdPerson;
    // The player's visible body is active in third person and hidden in first.
    if (camera->VisibleBodyComponent) camera->VisibleBodyComponent->gameObject()->SetActive(thirdPerson);
}

::Transform* VehicleDetector::Body() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

::GameObject* VehicleDetector::BodyChild(int index) const {
    Transform* body = Body();
    // A body with too few children gives null instead of an out-of-range access; callers pass
    // indices of zero or more.
    if (!body || index >= body->childCount()) return nullptr;
    return body->GetChild(index)->gameObject();
}
