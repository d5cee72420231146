/*
 * Draws the source image through the grey-scale material, shifted by rampOffset.
 */
#include "engine/render/effects/Grayscale.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void Grayscale::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    // A plain copy stands in when there is no material, leaving the colours as they were.
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    m->SetFloat("_RampOffset", rampOffset);
    Graphics::Blit(source, destination, m);
}

REGISTER_COMPONENT(Grayscale, ImageEffectBase) {
    FIELDS(rampOffset);
}
