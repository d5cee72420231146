/*
 * Takes the material from the renderer on the same object at start, and copies the current fading
 * value into that material's alpha when UpdateFading is called.
 */
#include "game/framework/foundation/NormalMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(NormalMaterial, GuiGeneric) {
    FIELDS(material);
}

void NormalMaterial::StartExtended() {
    if (auto* renderer = GetComponent<Renderer>()) material = renderer->material();
}

void NormalMaterial::UpdateFading() {
    if (!material) return;
    Color c = material->color();
    c.a = fading;
    material->SetColor(c);
}
