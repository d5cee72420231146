/*
 * Finds, marks and picks scene objects for the pedestrian code, keeping nothing between calls. The
 * path and player lookups return null when nothing fits. Choosing a refuge takes two steps:
 * CollectSafeZones fills a list and its summed probability, and PickSafeZone needs that same pair
 * to draw from.
 */
#include "game/city/pedestrians/BasicFunctions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/services/Debug.h"
#include "game/city/pedestrians/IgnorePedestriansCollider.h"
#include "game/city/pedestrians/IndividualPath.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericSafeZone.h"
#include "game/player/CameraControl.h"

REGISTER_STRUCT(pedestrians::BasicFunctions) {}

namespace pedestrians {

IndividualPath* BasicFunctions::GetParentIndividualPath(Transform* t) {
    for (; t; t = t->parent())
        if (auto* path = t->gameObject()->GetComponent<IndividualPath>()) return path;
    return nullptr;
}

void BasicFunctions::AddToChildsIgnoreCollisionsWith(Transform* src) {
    foundation::BasicFunctions::ForEachInHierarchy(src, [](Transform* t) {
        GameObject* go = t->gameObject();
        Collider* collider = go->GetComponent<Collider>();
        // An object that already has the marker is skipped, so a second run over the same
        // hierarchy adds no duplicates.
        if (collider && !dynamic_cast<WheelCollider*>(collider) &&
            !go->GetComponent<IgnorePedestriansCollider>())
            go->AddComponent<IgnorePedestriansCollider>();
        return true;
    });
}

GameObject* BasicFunctions::GetPlayerThroughMainCamera() {
    GameObject* camera = GameObject::Find("Main Camera");
    if (!camera) return nullptr;
    auto* control = camera->GetComponent<CameraControl>();
    return control ? control->playerObj.get() : nullptr;
}

// Appends to `list` and adds to `total` without resetting them, so a caller wanting a fresh result
// passes an empty list and 0.
void BasicFunctions::CollectSafeZones(Transform* safeZone, std::vector<Ref<GenericSafeZone>>& list,
                                      float& total) {
    if (!safeZone) return;
    for (Transform* child : safeZone->children()) {
        if (auto* refuge = child->gameObject()->GetComponent<GenericSafeZone>()) {
            list.emplace_back(refuge);
            total += refuge->probability;
        }
    }
}

Transform* BasicFunctions::PickSafeZone(const std::vector<Ref<GenericSafeZone>>& list, float total,
                                        Transform* safeZone) {
    if (list.empty()) return safeZone;
    // With probabilities 10 and 30 the total is 40. A draw of 25 is not below the first sum, 10,
    // but is below the second, 40, so the second refuge is taken.
    const float r = Random::Range(0.0f, total);
    float sum = 0.0f;
    for (const Ref<GenericSafeZone>& refuge : list) {
        // A refuge that is gone still counts in `total`, so draws beyond the remaining sum end at
        // `safeZone`.
        if (!refuge) continue;
        sum += refuge->probability;
        // The strict comparison keeps a refuge with probability 0 from being chosen.
        if (r < sum) return refuge->transform();
    }
    return safeZone;
}

void BasicFunctions::WarnNoHandler() {
    Debug::LogWarning("Warning: There is no IndividualHandler in the scene!");
}

}  // namespace pedestrians
