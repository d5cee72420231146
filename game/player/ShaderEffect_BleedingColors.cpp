/*
 * Awake creates the material once, and every rendered image then passes through it with the
 * current field values, so a changed intensity or shift shows in the next image.
 */
#include "game/player/ShaderEffect_BleedingColors.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/player/EffectMaterial.h"

REGISTER_COMPONENT(ShaderEffect_BleedingColors, Behaviour) {
    FIELDS(intensity, shift);
}

void ShaderEffect_BleedingColors::Awake() {
    material_ = EffectMaterial::Create("Hidden/BleedingColors", "ShaderEffect_BleedingColors");
}

void ShaderEffect_BleedingColors::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material_.get();
    if (!m) {
        // Without a material the destination still has to be filled, so the picture is copied as
        // it is.
        Graphics::Blit(source, destination);
        return;
    }
    m->SetFloat("_Intensity", intensity);
    m->SetFloat("_ValueX", shift);
    Graphics::Blit(source, destination, m);
}
