/*
 * Distorts the camera picture with a material and a checkerboard texture, both obtained once in
 * Awake. Each image hands the shader the current shift and texture, so either can be swapped while
 * running; with no material the picture is copied unchanged.
 */
#include "game/player/ShaderEffect_CorruptedVram.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "game/player/EffectMaterial.h"

REGISTER_COMPONENT(ShaderEffect_CorruptedVram, Behaviour) {
    FIELDS(shift, texture);
}

void ShaderEffect_CorruptedVram::Awake() {
    material_ = EffectMaterial::Create("Hidden/Distortion", "ShaderEffect_CorruptedVram");
    texture = Resources::Load<Texture2D>("Checkerboard-big");
}

void ShaderEffect_CorruptedVram::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material_.get();
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    m->SetFloat("_ValueX", shift);
    m->SetTexture("_Texture", texture.get());
    Graphics::Blit(source, destination, m);
}
