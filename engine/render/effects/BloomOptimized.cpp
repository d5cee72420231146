/*
 * Passes the glow settings to the effect's material and draws the source image through it into the
 * destination.
 */
#include "engine/render/effects/BloomOptimized.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void BloomOptimized::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    // Without a material the image is copied unchanged, so the destination is still filled.
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    m->SetFloat("_Threshold", threshold);
    m->SetFloat("_Intensity", intensity);
    m->SetFloat("_BlurSize", blurSize);
    Graphics::Blit(source, destination, m);
}

REGISTER_COMPONENT(BloomOptimized, ImageEffectBase) {
    FIELDS(threshold, intensity, blurSize);
}
