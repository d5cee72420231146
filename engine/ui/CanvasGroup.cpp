/*
 * Combines the groups above an object into one alpha and two switches. The three queries share one
 * upward walk and start from 1 or true, which is also the answer for a null object or one without
 * groups.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

void CanvasGroup::SetAlpha(float alpha) {
    // 1.5 becomes 1 and -0.2 becomes 0; NaN and infinities fall back to fully opaque.
    alpha_ = std::isfinite(alpha) ? Mathf::Clamp01(alpha) : 1.0f;
}

namespace {

// Walks the groups from `go` upwards, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            f(*g);
            // Tested after the call, so the group that ignores its parents still counts itself:
            // alpha 0.5 here under a parent of 0.5 gives 0.5, not 0.25.
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* go) {
    bool on = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha_);
    FIELDS(interactable, blocksRaycasts, ignoreParentGroups);
}

REGISTER_COMPONENT(CanvasGroup, Component) {
    CanvasGroup::Reflect(type);
}
