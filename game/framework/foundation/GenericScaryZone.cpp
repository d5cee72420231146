/*
 * Gathers the refuges under safeZone on waking and later draws one of them by weight. Awake sums
 * the weights into the upper limit of the draw in GetSafeZone, so later changes to a weight or to
 * the list must keep that total in step.
 */
#include "game/framework/foundation/GenericScaryZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "game/framework/foundation/GenericSafeZone.h"

REGISTER_COMPONENT(GenericScaryZone, Behaviour) {
    FIELDS(hideRendererIfExists, scaredTime, safeZone, safeZonesList, safeZoneTotalProbability);
}

void GenericScaryZone::Awake() {
    if (hideRendererIfExists)
        if (Renderer* renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
    if (safeZone) {
        for (::Transform* child : safeZone->children()) {
            if (auto* refuge = child->gameObject()->GetComponent<::GenericSafeZone>()) {
                safeZonesList.emplace_back(refuge);
                safeZoneTotalProbability += refuge->probability;
            }
        }
    }
    // Runs last, so a derived zone finds the list already filled.
    AwakeExtended();
}

::Transform* GenericScaryZone::GetSafeZone() {
    if (safeZonesList.empty()) return safeZone.get();
    const float r = Random::Range(0.0f, safeZoneTotalProbability);
    float sum = 0.0f;
    for (const Ref<::GenericSafeZone>& refuge : safeZonesList) {
        if (!refuge) continue;
        sum += refuge->probability;
        // With weights 25 and 75, r below 25 picks the first and the rest up to 100 the second. A
        // weight of 0 adds nothing and is passed over.
        if (r < sum) return refuge->transform();
    }
    // Reached when the weights are all 0 or r is not below the final sum.
    return safeZone.get();
}
