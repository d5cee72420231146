/*
 * Hands both settings to the material and draws source into destination with it; registration
 * lists the same two fields.
 */
#include "engine/render/effects/ScreenSpaceAmbientOcclusion.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void ScreenSpaceAmbientOcclusion::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    if (!m) {
        // Without a material the image must still reach destination, so it is copied.
        Graphics::Blit(source, destination);
        return;
    }
    m->SetFloat("_Intensity", occlusionIntensity);
    m->SetFloat("_Radius", radius);
    Graphics::Blit(source, destination, m);
}

REGISTER_COMPONENT(ScreenSpaceAmbientOcclusion, ImageEffectBase) {
    FIELDS(occlusionIntensity, radius);
}
