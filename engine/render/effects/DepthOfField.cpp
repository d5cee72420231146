/*
 * Draws the source image through the depth-of-field material, after handing it the focus size and
 * aperture.
 */
#include "engine/render/effects/DepthOfField.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void DepthOfField::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    // With no material, a plain copy keeps the picture on its way to the destination.
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    m->SetFloat("_FocalSize", focalSize);
    m->SetFloat("_Aperture", aperture);
    Graphics::Blit(source, destination, m);
}

REGISTER_COMPONENT(DepthOfField, ImageEffectBase) {
    FIELDS(focalLength, focalSize, aperture);
}
