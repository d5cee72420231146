/*
 * Draws the frame through the grain material after passing it both settings, or copies the frame
 * unchanged when there is no material.
 */
#include "engine/render/effects/NoiseAndGrain.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void NoiseAndGrain::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    m->SetFloat("_Intensity", intensityMultiplier);
    // The shader receives the flag as a float, 1 or 0.
    m->SetFloat("_Monochrome", monochrome ? 1.0f : 0.0f);
    Graphics::Blit(source, destination, m);
}

REGISTER_COMPONENT(NoiseAndGrain, ImageEffectBase) {
    FIELDS(intensityMultiplier, monochrome);
}
