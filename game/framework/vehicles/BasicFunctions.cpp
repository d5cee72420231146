/*
 * Finds the vehicle that a transform belongs to, and switches off collisions between the main
 * character's body and a given collider.
 */
#include "game/framework/vehicles/BasicFunctions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/ManageableVehicle.h"
#include "game/framework/vehicles/VehicleHandler.h"

REGISTER_STRUCT(vehicles::BasicFunctions) {}

namespace vehicles {

::ManageableVehicle* BasicFunctions::GetParentManageableVehicle(::Transform* t) {
    // The search begins at the transform itself, so the nearest vehicle wins; a null transform
    // gives null.
    for (; t; t = t->parent())
        if (auto* vehicle = t->gameObject()->GetComponent<::ManageableVehicle>()) return vehicle;
    return nullptr;
}

void BasicFunctions::DisableCollisionsWithMainCharacter(::Collider* collider) {
    ::MainCharacter* character = MainCharacter::Singleton.get();
    // Each unmet condition ends the call silently and nothing is retried, so a caller must call
    // again once character and collider are in play.
    if (!collider || !character || !character->gameObject()->activeInHierarchy() ||
        !VehicleHandler::Singleton)
        return;
    ::Transform* bodyTransform = character->transform()->Find("CharacterRigidBody");
    if (!bodyTransform) return;
    auto* body = bodyTransform->gameObject()->GetComponent<::Collider>();
    if (!body) return;
    // Both objects must be active and both colliders enabled before the pair is ignored.
    const bool inPlay = body->gameObject()->activeInHierarchy() &&
                        collider->gameObject()->activeInHierarchy() && body->enabled() && collider->enabled();
    if (inPlay) foundation::BasicFunctions::IgnoreCollisions(body, collider);
}

}  // namespace vehicles
