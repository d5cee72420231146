/*
 * Collects the renderers of its object and children at Start and switches them as a group.
 * HideRenderers turns them off and arms a countdown, which Update runs down before turning them on
 * again.
 */
#include "game/framework/foundation/GenericRendererBase.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(GenericRendererBase, Behaviour) {
    FIELDS(renderersHaveToBeEnabled, timeToEnableRenderers, rendererList);
}

namespace {
constexpr float kHiddenTime = 2.0f;
}  // namespace

void GenericRendererBase::Start() {
    std::vector<::Renderer*> found;
    foundation::BasicFunctions::GetAllChildRenderers(transform(), found);
    // Appends, so entries already in the list are kept.
    for (::Renderer* r : found) rendererList.emplace_back(r);
}

void GenericRendererBase::HideRenderers() {
    SetRenderersEnabled(false);
    timeToEnableRenderers = kHiddenTime;
    renderersHaveToBeEnabled = true;
}

void GenericRendererBase::Update() {
    // The flag starts out true with no time left, so the first Update enables the renderers even
    // if HideRenderers was never called.
    if (!renderersHaveToBeEnabled) return;
    timeToEnableRenderers -= Time::deltaTime();
    if (timeToEnableRenderers > 0.0f) return;
    SetRenderersEnabled(true);
    renderersHaveToBeEnabled = false;
}

void GenericRendererBase::SetRenderersEnabled(bool enabled) {
    // Empty references are skipped.
    for (const Ref<::Renderer>& r : rendererList)
        if (r) r->SetEnabled(enabled);
}
