/*
 * Blurs the image in a single draw, whatever the iteration count.
 */
#include "engine/render/effects/Blur.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void Blur::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    // Iterations widen the blur instead of repeating it: the defaults give 0.6 * 3 = 1.8.
    m->SetFloat("_BlurSize", blurSpread * static_cast<float>(iterations));
    Graphics::Blit(source, destination, m);
}

REGISTER_COMPONENT(Blur, ImageEffectBase) {
    FIELDS(iterations, blurSpread);
}
