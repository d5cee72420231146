/*
 * Keeps the state of a video-tape effect in the floats of its own material. Awake creates the
 * material, and OnRenderImage advances the values through StepTape before it blits the picture
 * with them. The vertical and colour offsets are read back from the material on each step, so a
 * value set from outside is carried on from there. If the shader is not found, Awake makes no
 * material and StepTape returns at once.
 */
#include "game/player/PostRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

REGISTER_COMPONENT(PostRenderer, Behaviour) {
    FIELDS(_material, texture);
}

namespace {
constexpr float kNoiseRange = 0.3f;
constexpr int kJumpChance = 150;  // one frame in this many starts a vertical jump
constexpr float kJumpRange = 0.01f;
constexpr float kFringeFloor = 0.003f;
constexpr float kFringeDecay = 0.001f;
constexpr int kFringeChance = 400;
constexpr float kFringeMax = 0.01f;
constexpr int kWobbleChance = 15;
constexpr float kWobbleMin = 500.0f;
constexpr float kWobbleMax = 1000.0f;
constexpr float kNoWobble = 10000.0f;
}  // namespace

void PostRenderer::Awake() {
    Shader* shader = Shader::Find("Custom/VHSeffect");
    if (!shader) return;
    Material* m = World::current().CreateAsset<Material>(shader);
    // A texture assigned after Awake does not reach the material by itself;
    // ProvingEffects::AttachEffects sets it again.
    m->SetTexture("_SecondaryTex", texture.get());
    m->SetFloat("_OffsetPosY", 0.0f);
    m->SetFloat("_OffsetColor", 0.01f);
    m->SetFloat("_OffsetDistortion", 480.0f);
    m->SetFloat("_Intensity", 0.74f);
    _material = m;
}

void PostRenderer::StepTape() {
    Material* m = _material.get();
    if (!m) return;
    m->SetFloat("_OffsetNoiseX", Random::Range(-kNoiseRange, kNoiseRange));
    m->SetFloat("_OffsetNoiseY", Random::Range(-kNoiseRange, kNoiseRange));
    const float p = m->GetFloat("_OffsetPosY");
    // An offset of 0.01 loses a random part between 0 and 0.01, so it shrinks towards zero without
    // changing sign. A new jump can start only from exactly zero.
    if (p > 0.0f)
        m->SetFloat("_OffsetPosY", p - Random::Range(0.0f, p));
    else if (p < 0.0f)
        m->SetFloat("_OffsetPosY", p + Random::Range(0.0f, -p));
    else if (Random::Range(0, kJumpChance) == 1)
        m->SetFloat("_OffsetPosY", Random::Range(-kJumpRange, kJumpRange));
    const float c = m->GetFloat("_OffsetColor");
    // From 0.01 the fringe needs about seven steps to reach the floor. The last step may land
    // below it: 0.0035 becomes 0.0025, which is then held until the next flare.
    if (c > kFringeFloor)
        m->SetFloat("_OffsetColor", c - kFringeDecay);
    else if (Random::Range(0, kFringeChance) == 1)
        m->SetFloat("_OffsetColor", Random::Range(kFringeFloor, kFringeMax));
    // Drawn afresh on each step with no memory of the last value, so the 480 from Awake lasts
    // until the first step.
    m->SetFloat("_OffsetDistortion",
                Random::Range(0, kWobbleChance) == 1 ? Random::Range(kWobbleMin, kWobbleMax) : kNoWobble);
}

void PostRenderer::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    StepTape();
    Graphics::Blit(source, destination, _material.get());
}
