/*
 * Makes a material once in Awake, then passes each rendered image through it or copies it straight
 * across.
 */
#include "game/player/BWEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

REGISTER_COMPONENT(BWEffect, Behaviour) {
    FIELDS(intensity, material);
}

void BWEffect::Awake() {
    if (Shader* shader = Shader::Find("Hidden/BWDiffuse"))
        material = World::current().CreateAsset<Material>(shader);
}

void BWEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    // Without a material the picture is still copied, so a shader that was not found costs the
    // effect, not the image.
    if (intensity == 0.0f || !material) {
        Graphics::Blit(source, destination);
        return;
    }
    material->SetFloat("_bwBlend", intensity);
    Graphics::Blit(source, destination, material.get());
}
