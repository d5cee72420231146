/*
 * Sets the main texture's offset from the total time instead of adding to the old offset, so
 * uneven frames cause no drift; without a renderer or material it does nothing.
 */
#include "game/framework/foundation/UVAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(UVAnimator, Behaviour) {
    FIELDS(animationSpeed);
}

void UVAnimator::LateUpdate() {
    auto* renderer = GetComponent<Renderer>();
    Material* material = renderer ? renderer->material() : nullptr;
    if (material) material->SetTextureOffset("_MainTex", Time::time() * animationSpeed);
}
