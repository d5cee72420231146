/*
 * Draws the image through the material, with no settings to pass, or copies it unchanged when
 * there is no material.
 */
#include "engine/render/effects/SepiaTone.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void SepiaTone::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    Graphics::Blit(source, destination, m);
}

REGISTER_COMPONENT(SepiaTone, ImageEffectBase) {}
