/*
 * Disables the renderer on its own object from Awake; an object without one is left alone.
 */
#include "game/framework/combat/DisableRendererOnRealTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(DisableRendererOnRealTime, Behaviour) {}

void DisableRendererOnRealTime::Awake() {
    if (auto* renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
}
