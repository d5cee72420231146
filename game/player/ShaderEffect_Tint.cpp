/*
 * Sends the three channel factors to a tint material for each image, or copies the picture
 * unchanged when that material is missing.
 */
#include "game/player/ShaderEffect_Tint.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/player/EffectMaterial.h"

REGISTER_COMPONENT(ShaderEffect_Tint, Behaviour) {
    FIELDS(y, u, v);
}

void ShaderEffect_Tint::Awake() {
    material_ = EffectMaterial::Create("Hidden/Tint", "ShaderEffect_Tint");
}

void ShaderEffect_Tint::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material_.get();
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    // The shader names its inputs by position: y goes to X, u to Y and v to Z.
    m->SetFloat("_ValueX", y);
    m->SetFloat("_ValueY", u);
    m->SetFloat("_ValueZ", v);
    Graphics::Blit(source, destination, m);
}
