/*
 * Runs the picture through two passes of the same shader with opposite vertical offsets. The first
 * pass writes back into source and the second reads it from there, so their order matters.
 */
#include "game/player/ShaderEffect_Scanner.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/player/EffectMaterial.h"

REGISTER_COMPONENT(ShaderEffect_Scanner, Behaviour) {
    FIELDS(area);
}

void ShaderEffect_Scanner::Awake() {
    up_ = EffectMaterial::Create("Hidden/Shift", "ShaderEffect_Scanner");
    down_ = EffectMaterial::Create("Hidden/Shift", "ShaderEffect_Scanner");
}

void ShaderEffect_Scanner::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    // The effect needs both passes, so one missing material is enough to fall back to a plain
    // copy.
    if (!up_ || !down_) {
        Graphics::Blit(source, destination);
        return;
    }
    up_->SetFloat("_ValueY", area);
    down_->SetFloat("_ValueY", -area);
    Graphics::Blit(source, source, up_.get());
    Graphics::Blit(source, destination, down_.get());
}
