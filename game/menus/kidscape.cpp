/*
 * Handles the kid reaching the way out: it stores the escape, halts the kid's AI and navigation,
 * moves the kid to kSafePlace and hides two of its children. Colliders without the kid1 tag are
 * ignored.
 */
#include "game/menus/kidscape.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/npc/AI.h"

REGISTER_COMPONENT(kidscape, Behaviour) {}

namespace {
// The kid's children that are hidden once out (its escape markers).
constexpr std::initializer_list<int> kHiddenChildren = {3, 4};
}  // namespace

void kidscape::OnTriggerEnter(::Collider& other) {
    if (!other.CompareTag("kid1")) return;
    GameObject* kid = other.gameObject();
    KeyValueStore::SetInt(StoreKeys::kKid, 1);
    if (auto* ai = kid->GetComponent<AI>()) ai->StopAllRoutines();
    // Switched off before the move, so that the agent does not steer the kid away from its new
    // position.
    if (auto* agent = kid->GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    kid->transform()->SetPosition(kSafePlace);
    for (int child : kHiddenChildren)
        if (child < kid->transform()->childCount())
            kid->transform()->GetChild(child)->gameObject()->SetActive(false);
}
