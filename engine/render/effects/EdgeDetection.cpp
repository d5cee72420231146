/*
 * Draws the source image through the edge material with the current outline settings.
 */
#include "engine/render/effects/EdgeDetection.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void EdgeDetection::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    // The settings are sent again on every call, so changed fields show in the next image; they
    // must be in place before the draw.
    m->SetFloat("_EdgesOnly", edgesOnly);
    m->SetColor("_EdgesOnlyBgColor", edgesOnlyBgColor);
    m->SetFloat("_SampleDistance", sampleDist);
    Graphics::Blit(source, destination, m);
}

REGISTER_COMPONENT(EdgeDetection, ImageEffectBase) {
    FIELDS(edgesOnly, edgesOnlyBgColor, sampleDist);
}
