/*
 * Draws scanlines over the camera picture with one material made in Awake. Both settings are sent
 * again for each image, and if the material is missing the picture is copied through unchanged.
 */
#include "game/player/ShaderEffect_CRT.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/player/EffectMaterial.h"

REGISTER_COMPONENT(ShaderEffect_CRT, Behaviour) {
    FIELDS(scanlineIntensity, scanlineWidth, material_Displacement, material_Scanlines);
}

namespace {
constexpr float kPercent = 0.01f;
}  // namespace

void ShaderEffect_CRT::Awake() {
    material_Scanlines = EffectMaterial::Create("Hidden/Scanlines", "ShaderEffect_CRT");
}

void ShaderEffect_CRT::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material_Scanlines.get();
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    // The field is in per cent and the shader gets a fraction: the default 100 becomes 1.0.
    m->SetFloat("_Intensity", scanlineIntensity * kPercent);
    m->SetFloat("_ValueX", static_cast<float>(scanlineWidth));
    Graphics::Blit(source, destination, m);
}
