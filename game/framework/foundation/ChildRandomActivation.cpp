/*
 * Draws once per direct child in Awake and sets it active or inactive accordingly; children added
 * later aren't drawn for.
 */
#include "game/framework/foundation/ChildRandomActivation.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

REGISTER_COMPONENT(ChildRandomActivation, Behaviour) {
    FIELDS(activationProbability);
}

void ChildRandomActivation::Awake() {
    const std::vector<Transform*> children = transform()->children();
    for (Transform* child : children)
        child->gameObject()->SetActive(Random::Range(0, 100) <= activationProbability);
}
