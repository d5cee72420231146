/*
 * Stores a prop's pose at start and holds its body still with constraints until a vehicle hits it.
 * The hit lifts the constraints and puts the prop on the handler's static list, whose Update later
 * calls Restore. Start has to run first, because the other methods rely on the pose and body it
 * stores.
 */
#include "game/city/pedestrians/RestorablePhysicObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/city/pedestrians/RestorablePhysicObjectsHandler.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(RestorablePhysicObject, Behaviour) {
    FIELDS(basePosition, baseRotation, actualRigidbody);
}

void RestorablePhysicObject::Start() {
    basePosition = transform()->position();
    baseRotation = transform()->rotation();
    actualRigidbody = GetComponent<::Rigidbody>();
    if (!actualRigidbody) {
        // A body the prop already has keeps its own mass; only an added one gets 50.
        actualRigidbody = gameObject()->AddComponent<::Rigidbody>();
        actualRigidbody->mass = kAddedBodyMass;
    }
    actualRigidbody->isKinematic = false;
    Freeze(true);
}

// Another vehicle hit before the restore lists the prop again. That costs only a repeated Restore,
// which sets the same pose each time.
void RestorablePhysicObject::OnCollisionEnter(const ::Collision& collision) {
    if (!collision.collider || !actualRigidbody) return;
    if (!foundation::BasicFunctions::GetParentGenericVehicleController(collision.collider->transform()))
        return;
    actualRigidbody->isKinematic = false;
    ::RestorablePhysicObjectsHandler::toBeRestoredPhysicObjectsList.emplace_back(this);
    Freeze(false);
}

void RestorablePhysicObject::Restore() {
    transform()->SetPosition(basePosition);
    transform()->SetRotation(baseRotation);
    Freeze(true);
    // A prop put back while still flying stands still at once.
    if (actualRigidbody) {
        actualRigidbody->SetVelocity(Vector3::zero);
        actualRigidbody->SetAngularVelocity(Vector3::zero);
    }
}

void RestorablePhysicObject::Freeze(bool frozen) {
    if (!actualRigidbody) return;
    actualRigidbody->constraints = frozen ? ::RigidbodyConstraints::FreezeAll : ::RigidbodyConstraints::None;
}
