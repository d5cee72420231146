/*
 * Each update advances the shared blink counter and sets the texture for the current half of the
 * cycle; without a renderer or material only the counter moves.
 */
#include "game/framework/combat/TextureBlinking.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/framework/combat/BlinkCounter.h"

REGISTER_COMPONENT(TextureBlinking, Behaviour) {
    FIELDS(inverse, baseTexture, blinkTexture, blinkCounter);
}

void TextureBlinking::Update() {
    const bool firstHalf = combat::AdvanceBlink(blinkCounter, kCounterSpeed);
    auto* renderer = GetComponent<Renderer>();
    Material* material = renderer ? renderer->material() : nullptr;
    // `inverse` swaps the halves: when false the first half shows baseTexture, when true
    // blinkTexture.
    if (material) material->SetMainTexture(firstHalf != inverse ? baseTexture.get() : blinkTexture.get());
}
