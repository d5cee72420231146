/*
 * Shows a crossing light's state on its own lamp and on listed renderers, and writes the remaining
 * time into a child text. AwakeExtended finds the lamp and text, and the green and red callbacks
 * both go through ShowState. A missing lamp or text is tolerated: that part of the display is
 * simply left out.
 */
#include "game/city/pedestrians/SimpleTrafficLight.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/city/pedestrians/GenericObject.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(pedestrians::SimpleTrafficLight, pedestrians::GenericTrafficLight) {
    FIELDS(materialForRed, materialForGreen, listOfObjectsToChangeMaterial, SubMaterialIndex, actualRenderer,
           TimeText);
}

namespace pedestrians {

namespace {

constexpr float kLampAlpha = 0.9f;

}  // namespace

const Color SimpleTrafficLight::kGreen(0.0f, 1.0f, 0.0f, kLampAlpha);
const Color SimpleTrafficLight::kRed(1.0f, 0.0f, 0.0f, kLampAlpha);

void SimpleTrafficLight::AwakeExtended() {
    gameObject()->AddComponent<GenericObject>();
    actualRenderer = GetComponent<Renderer>();
    TimeText = foundation::BasicFunctions::GetTransformInChildsByName(transform(), "TimeText");
}

// With both materials the lamp and the listed renderers take this state's one; otherwise the lamp's
// colour shows the state.
void SimpleTrafficLight::ShowState(Material* material, const Color& fallback) {
    // One material alone is not enough: without the pair, both states use the colour and the
    // listed renderers stay as they are.
    if (!materialForRed || !materialForGreen) {
        if (actualRenderer)
            if (Material* own = actualRenderer->material()) own->SetColor(fallback);
        return;
    }
    // The lamp takes the material whole; SubMaterialIndex applies only to the listed renderers.
    if (actualRenderer) actualRenderer->SetSharedMaterial(material);
    for (const Ref<Renderer>& r : listOfObjectsToChangeMaterial)
        if (r) Apply(*r, material);
}

void SimpleTrafficLight::Apply(Renderer& renderer, Material* material) const {
    if (SubMaterialIndex == kWholeMaterial) {
        renderer.SetSharedMaterial(material);
        return;
    }
    // The index is shared by renderers with different slot counts. With index 3, one that has two
    // slots is skipped rather than written out of bounds.
    if (SubMaterialIndex < 0 || SubMaterialIndex >= static_cast<int>(renderer.sharedMaterials.size())) return;
    renderer.sharedMaterials[static_cast<size_t>(SubMaterialIndex)] = material;
}

void SimpleTrafficLight::UpdateExtended() {
    if (!TimeText) return;
    // The cast drops the fraction, so 12.7 shows as "12s" and the last second reads "0s".
    if (auto* text = TimeText->gameObject()->GetComponent<TextMesh>())
        text->text = std::to_string(static_cast<int>(actualStateTime)) + "s";
}

}  // namespace pedestrians
