/*
 * Walks the hierarchy from its own transform once at start, turning on projection for character
 * joints and scaling the masses of rigid bodies.
 */
#include "game/framework/foundation/RagdollConfigurator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(foundation::RagdollConfigurator, Behaviour) {
    FIELDS(massMultiplier);
}

namespace foundation {

void RagdollConfigurator::Start() {
    BasicFunctions::ForEachInHierarchy(transform(), [this](Transform* t) {
        GameObject* go = t->gameObject();
        if (auto* joint = go->GetComponent<CharacterJoint>()) joint->enableProjection = true;
        // Scales in place, so a second run would compound: with the default 6, a mass of 2 becomes
        // 12 and then 72.
        if (auto* body = go->GetComponent<Rigidbody>()) body->mass *= massMultiplier;
        return true;
    });
}

}  // namespace foundation
