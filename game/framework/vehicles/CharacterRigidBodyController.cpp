/*
 * On first touch with a collider that belongs to a framework car, asks for collisions between the
 * character's collider and that one to be ignored.
 */
#include "game/framework/vehicles/CharacterRigidBodyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/car/BasicFunctions.h"

REGISTER_COMPONENT(CharacterRigidBodyController, Behaviour) {}

void CharacterRigidBodyController::OnCollisionEnter(const ::Collision& collision) {
    ::Collider* other = collision.collider;
    // Wheel colliders are left out, so they go on colliding with the character.
    if (!other || dynamic_cast<::WheelCollider*>(other)) return;
    if (!car::BasicFunctions::GetParentCarController(other->transform())) return;
    if (auto* own = GetComponent<::Collider>()) foundation::BasicFunctions::IgnoreCollisions(own, other);
}
