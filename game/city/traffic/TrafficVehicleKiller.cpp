/*
 * Takes a manageable vehicle out of play when one of its colliders enters this trigger. The
 * vehicle is parked at a far position and switched off, not destroyed, so the object and its
 * components stay in existence. A player who has to leave it is set down first.
 */
#include "game/city/traffic/TrafficVehicleKiller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/BasicDefines.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/vehicles/BasicFunctions.h"
#include "game/framework/vehicles/ManageableVehicle.h"
#include "game/framework/vehicles/VehicleHandler.h"

REGISTER_COMPONENT(TrafficVehicleKiller, Behaviour) {}

namespace {
// Nudges the parked body's inertia so the physics takes it as changed.
const Vector3 kInertiaNudge(0.01f, 0.01f, 0.01f);
}  // namespace

void TrafficVehicleKiller::OnTriggerEnter(::Collider& other) {
    ::ManageableVehicle* v = vehicles::BasicFunctions::GetParentManageableVehicle(other.transform());
    // A vehicle already parked here is inactive, so a further contact from another of its
    // colliders changes nothing.
    if (!v || !v->gameObject()->activeInHierarchy()) return;
    ::VehicleHandler* handler = ::VehicleHandler::Singleton.get();
    // This comes before the move, so the vehicle is asked for a free position while it still
    // stands at the trigger.
    if (handler && ::GenericMainCharacter::GenericSingleton && handler->CheckIfWeHaveToLeaveThisVehicle(v))
        if (::MainCharacter* character = ::MainCharacter::Singleton.get())
            character->transform()->SetPosition(v->GetAvailablePosition());
    v->transform()->SetPosition(foundation::BasicDefines::TOO_FAR_POSITION);
    if (auto* body = v->GetComponent<::Rigidbody>()) {
        // The body is moved too, or the physics would put the vehicle back where it was.
        body->SetPosition(foundation::BasicDefines::TOO_FAR_POSITION);
        body->SetInertiaTensor(body->inertiaTensor() + kInertiaNudge);
    }
    v->gameObject()->SetActive(false);
}
