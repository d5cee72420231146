/*
 * Keeps two bodies for one vehicle, a drivable one named Real and a simplified one named Impostor,
 * and swaps between them. Start finds both, rolls whether the vehicle may run in traffic, and then
 * calls the StartExtended hook; a vehicle that may not run goes to its simplified body at once.
 * SetInsideVehicle does the swap: it copies the pose and reads the motion of the body in play,
 * toggles the two objects, and only then writes the motion.
 */
#include "game/framework/vehicles/ManageableVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/GenericDecoy.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericBaseOfAll.h"
#include "game/framework/foundation/GenericVehicleController.h"
#include "game/framework/vehicles/CarAIControl.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/DestructibleObject.h"
#include "game/framework/vehicles/VehicleMainCharacterPositionHandler.h"

// The names follow the order of the enumerators in VehicleType, so an enumerator added there needs
// its name at the same place here.
REGISTER_ENUM(ManageableVehicle::VehicleType, "car", "motorbike", "copter", "plane", "boat", "submarine",
              "tank", "drone");
REGISTER_COMPONENT(ManageableVehicle, GenericManageableVehicle) {
    FIELDS(vehicleType, isATrafficVehicle, probabilityToBeARunner, vehicleCanRun, Real, Impostor,
           actualVehicleMainCharacterPositionHandler, actualVehicleDecoy);
}

namespace {

constexpr int kRunnerRollRange = 100;
// Without markers a leaving character stands this far to the right of the drivable body and this far up.
constexpr float kExitRight = 4.0f;
constexpr float kExitUp = 2.0f;
const Vector3 kMotorbikeInertiaGrowth{0.01f, 0.01f, 0.01f};

}  // namespace

// Without a body the result has handedOver false, which makes ApplyTo leave the receiver
// untouched. A body at rest still counts as handed over, and its zero speeds are written.
ManageableVehicle::Motion ManageableVehicle::Motion::Of(const ::Rigidbody* body) {
    if (!body) return {};
    return {true, body->velocity(), body->angularVelocity()};
}

void ManageableVehicle::Motion::ApplyTo(::Rigidbody* body) const {
    if (!handedOver || !body) return;
    body->SetVelocity(velocity);
    body->SetAngularVelocity(angularVelocity);
}

// ---- hooks ----

void ManageableVehicle::Start() {
    // The lines below dereference Real, so a vehicle that lacks either body stops here.
    if (!FindBodies()) return;
    actualVehicleMainCharacterPositionHandler =
        Real->gameObject()->GetComponent<::VehicleMainCharacterPositionHandler>();
    // Fetched before the roll, because the swap that the roll may trigger switches the decoy too.
    actualVehicleDecoy = Real->gameObject()->GetComponent<::GenericDecoy>();
    // ManageableVehicleExtended looks up its traffic vehicle in StartExtended, so with that field
    // still unset a swap made by the roll sends traffic no request.
    RollForRunner();
    StartExtended();
}

// ---- public operations ----

// A body out of play holds no motion, so the motion is handed over once the receiving body is active.
void ManageableVehicle::SetInsideVehicle(bool inside, const std::string& zone) {
    if (!Real || !Impostor) return;
    ::GenericBaseOfAll* flags = VehicleFlags();
    auto* realBody = Real->gameObject()->GetComponent<::Rigidbody>();
    auto* impostorBody = Impostor->gameObject()->GetComponent<::Rigidbody>();
    Motion toImpostor;
    Motion toReal;
    // Both tests see the state before the swap. For a runner that still shows both bodies, both
    // blocks run: the simplified body takes the drivable one's pose, the second copy hands that
    // same pose back, and the two motions, read here but written later, change places.
    if (Real->gameObject()->activeSelf()) {
        toImpostor = CopyRealToImpostor(realBody, impostorBody);
        if (flags) flags->forceImpostorStoppedIfExists = true;
    }
    if (Impostor->gameObject()->activeSelf()) {
        toReal = CopyImpostorToReal(impostorBody);
        if (flags) flags->outofPathVehicle = true;
    }
    ::GenericVehicleController* controller = GetVehicleController();
    // The kind is read from the controller here but from vehicleType in CopyImpostorToReal, so a
    // motorbike has to be marked in both.
    if (controller && realBody &&
        controller->VehicleControllerType == ::GenericVehicleController::cVehicleControllerType::motorbike)
        realBody->SetInertiaTensor(realBody->inertiaTensor() + kMotorbikeInertiaGrowth);
    Real->gameObject()->SetActive(inside);
    Impostor->gameObject()->SetActive(!inside);
    toImpostor.ApplyTo(impostorBody);
    toReal.ApplyTo(realBody);
    SwitchDrivingComponents(inside);
    // The hook runs last, so a subclass sees bodies, motion and components already changed over.
    SetInsideVehicleExtended(inside, zone);
}

::GenericVehicleController* ManageableVehicle::GetVehicleController() const {
    return Real ? Real->gameObject()->GetComponent<::GenericVehicleController>() : nullptr;
}

// Markers decide first, then the offset from the drivable body, then the vehicle's own position.
// For an unturned body at the origin the offset gives (4, 2, 0); the upward part follows the
// world's up, so a tilted body does not bend it.
Vector3 ManageableVehicle::GetAvailablePosition() const {
    if (actualVehicleMainCharacterPositionHandler)
        return actualVehicleMainCharacterPositionHandler->GetAvailablePosition();
    if (!Real) return transform()->position();
    return Real->position() + kExitRight * Real->right() + kExitUp * Vector3::up;
}

::GenericBaseOfAll* ManageableVehicle::VehicleFlags() const {
    return GetComponent<::GenericBaseOfAll>();
}

// ---- helpers ----

bool ManageableVehicle::FindBodies() {
    Real = foundation::BasicFunctions::GetTransformInChildsByName(transform(), "Real");
    Impostor = foundation::BasicFunctions::GetTransformInChildsByName(transform(), "Impostor");
    // The drivable body loses its DestructibleObject even when the other body then turns out to be
    // missing.
    if (Real)
        if (auto* destructible = Real->gameObject()->GetComponent<::DestructibleObject>())
            Object::Destroy(destructible);
    if (Real && Impostor) return true;
    Debug::Log("Real not exists in " + gameObject()->name());
    gameObject()->SetActive(false);
    return false;
}

// A runner stays as the scene has it and may still become real; any other vehicle shows its simplified body
// for good.
void ManageableVehicle::RollForRunner() {
    // With a probability of 50, rolls of 0 to 49 pass and a roll of 50 fails. A probability of 0
    // passes no roll.
    if (probabilityToBeARunner > static_cast<float>(Random::Range(0, kRunnerRollRange))) {
        vehicleCanRun = isATrafficVehicle;
        // Passing the roll is not enough: a vehicle outside traffic falls through to the swap
        // below, even at 100.
        if (vehicleCanRun) return;
    } else {
        vehicleCanRun = false;
    }
    if (::GenericBaseOfAll* flags = VehicleFlags()) flags->makeItRealAllowed = false;
    SetInsideVehicle(false, "ManageableVehicle -> Start");
}

ManageableVehicle::Motion ManageableVehicle::CopyRealToImpostor(::Rigidbody* realBody,
                                                                ::Rigidbody* impostorBody) {
    Impostor->SetPositionAndRotation(Real->position(), Real->rotation());
    // Once it has taken over from the drivable body, the simplified one is solid and moved by
    // physics; nothing in this class makes it kinematic or a trigger again.
    if (impostorBody) impostorBody->isKinematic = false;
    if (auto* box = Impostor->gameObject()->GetComponent<::BoxCollider>()) box->isTrigger = false;
    return Motion::Of(realBody);
}

// The motorbike takes the pose only: it sets off from rest.
ManageableVehicle::Motion ManageableVehicle::CopyImpostorToReal(::Rigidbody* impostorBody) {
    Real->SetPositionAndRotation(Impostor->position(), Impostor->rotation());
    // An empty Motion makes ApplyTo skip the body, so no speeds are written.
    if (vehicleType == VehicleType::motorbike) return {};
    return Motion::Of(impostorBody);
}

void ManageableVehicle::SwitchDrivingComponents(bool inside) {
    // The AI driver goes off in both directions, so code that wants it to drive has to enable it
    // after the swap.
    if (auto* driver = Real->gameObject()->GetComponent<::CarAIControl>()) driver->SetEnabled(false);
    if (auto* car = Real->gameObject()->GetComponent<::CarController>()) car->SetEnabled(inside);
    if (actualVehicleDecoy) actualVehicleDecoy->SetEnabled(inside);
}
