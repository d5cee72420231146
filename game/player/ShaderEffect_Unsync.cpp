/*
 * Passes the camera picture through a material made in Awake, with a vertical offset worked out
 * from speed. If the material is missing, the picture is copied unchanged.
 */
#include "game/player/ShaderEffect_Unsync.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/player/EffectMaterial.h"

namespace {
constexpr float kSpeedToShift = 0.1f;
}  // namespace

REGISTER_ENUM(ShaderEffect_Unsync::Movement, "JUMPING_FullOnly", "SCROLLING_FullOnly", "STATIC");

REGISTER_COMPONENT(ShaderEffect_Unsync, Behaviour) {
    FIELDS(movement, speed, position);
}

void ShaderEffect_Unsync::Awake() {
    material_ = EffectMaterial::Create("Hidden/VUnsync", "ShaderEffect_Unsync");
}

void ShaderEffect_Unsync::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material_.get();
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    // Computed afresh for each image and not accumulated, so a value set from outside is
    // overwritten; speed 1 gives 0.1.
    position = speed * kSpeedToShift;
    m->SetFloat("_ValueX", position);
    Graphics::Blit(source, destination, m);
}
