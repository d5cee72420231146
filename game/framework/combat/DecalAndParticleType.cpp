/*
 * Stores a surface's decal and particle kind on its object and answers lookups by collider. Start
 * copies the label down the hierarchy, so that a lookup can read the hit collider's own object and
 * need not climb to a parent.
 */
#include "game/framework/combat/DecalAndParticleType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/framework/foundation/BasicFunctions.h"

// The names stand in the same order as the enumerators.
REGISTER_ENUM(DecalAndParticleType::DecalType, "noDecal", "weapon");
REGISTER_ENUM(DecalAndParticleType::ParticleType, "noParticle", "wood", "metal", "ground", "blood");
REGISTER_COMPONENT(DecalAndParticleType, Behaviour) {
    FIELDS(decalType, particleType);
}

void DecalAndParticleType::Start() {
    PropagateToAllOfOurChildrens(transform(), decalType, particleType);
}

// A null collider is treated like an unlabelled one. This fallback, weapon, differs from the
// noDecal that a newly added label starts with.
DecalAndParticleType::DecalType DecalAndParticleType::GetDecalType(const Collider* c) {
    const auto* label = c ? c->gameObject()->GetComponent<DecalAndParticleType>() : nullptr;
    return label ? label->decalType : DecalType::weapon;
}

DecalAndParticleType::ParticleType DecalAndParticleType::GetParticleType(const Collider* c) {
    const auto* label = c ? c->gameObject()->GetComponent<DecalAndParticleType>() : nullptr;
    return label ? label->particleType : ParticleType::metal;
}

void DecalAndParticleType::PropagateToAllOfOurChildrens(Transform* root, DecalType decal,
                                                        ParticleType particle) {
    foundation::BasicFunctions::ForEachInHierarchy(root, [&](Transform* t) {
        GameObject* go = t->gameObject();
        // Skipping objects that already have a label preserves their own choice, and also leaves
        // the root's label untouched.
        if (go->GetComponent<Collider>() != nullptr && go->GetComponent<DecalAndParticleType>() == nullptr) {
            auto* label = go->AddComponent<DecalAndParticleType>();
            label->decalType = decal;
            label->particleType = particle;
        }
        return true;
    });
}
