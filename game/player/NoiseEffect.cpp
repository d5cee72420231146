/*
 * Draws film grain and scratches over the camera image. Start settles whether the effect can run
 * and whether it must use the RGB shader; OnRenderImage then fetches the matching material, lets
 * StepNoise fill in this frame's random values and blits through it. The materials are made on
 * demand and destroyed on disable, while the scratch position and its timer carry over from frame
 * to frame.
 */
#include "game/player/NoiseEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SystemInfo.h"
#include "engine/services/Debug.h"
#include "engine/services/Screen.h"

REGISTER_COMPONENT(NoiseEffect, Behaviour) {
    FIELDS(monochrome, rgbFallback, grainIntensityMin, grainIntensityMax, grainSize, scratchIntensityMin,
           scratchIntensityMax, scratchFPS, scratchJitter, grainTexture, scratchTexture, shaderRGB, shaderYUV,
           m_MaterialRGB, m_MaterialYUV, scratchTimeLeft, scratchX, scratchY);
}

namespace {

constexpr float kMaxIntensity = 5.0f;
constexpr float kMinScratchFps = 1.0f;
constexpr float kMaxScratchFps = 30.0f;
constexpr float kMinGrainSize = 0.1f;
constexpr float kMaxGrainSize = 50.0f;

float TextureWidth(const Texture* t) {
    // A missing texture counts as one pixel wide, and the result is at least 1, so callers can
    // divide by it.
    return t ? static_cast<float>(std::max(1, t->width())) : 1.0f;
}
float TextureHeight(const Texture* t) {
    return t ? static_cast<float>(std::max(1, t->height())) : 1.0f;
}

Material* MakeMaterial(Shader* shader) {
    Material* m = World::current().CreateAsset<Material>(shader);
    m->SetName(shader->name() + " (noise)");
    return m;
}

}  // namespace

void NoiseEffect::Start() {
    if (!SystemInfo::supportsImageEffects()) {
        SetEnabled(false);
        return;
    }
    if (!shaderRGB || !shaderYUV) {
        Debug::Log("Noise shaders are not set up! Disabling noise effect.");
        SetEnabled(false);
        return;
    }
    // The RGB shader is required because it is also the fallback; an unsupported YUV shader only
    // forces that fallback.
    if (!shaderRGB->isSupported())
        SetEnabled(false);
    else if (!shaderYUV->isSupported())
        rgbFallback = true;
}

Material* NoiseEffect::material() {
    // Monochrome output uses the RGB shader even where YUV is supported.
    const bool rgb = rgbFallback || monochrome;
    Ref<Material>& slot = rgb ? m_MaterialRGB : m_MaterialYUV;
    Shader* shader = rgb ? shaderRGB.get() : shaderYUV.get();
    if (!slot && shader) {
        slot = MakeMaterial(shader);
        // Monochrome selects the RGB slot above, so the YUV material never gets this keyword.
        if (monochrome) slot->EnableKeyword("MONOCHROME");
    }
    return slot.get();
}

void NoiseEffect::OnDisable() {
    if (Material* m = m_MaterialRGB.get()) Object::Destroy(m);
    if (Material* m = m_MaterialYUV.get()) Object::Destroy(m);
    // Empty slots make material() build new materials if the effect is used again.
    m_MaterialRGB = nullptr;
    m_MaterialYUV = nullptr;
}

void NoiseEffect::StepNoise(Material& m, float dt) {
    // The limits are written back to the fields. The lower bounds on scratchFPS and grainSize also
    // keep the divisions below away from zero.
    grainIntensityMin = Mathf::Clamp(grainIntensityMin, 0.0f, kMaxIntensity);
    grainIntensityMax = Mathf::Clamp(grainIntensityMax, 0.0f, kMaxIntensity);
    scratchIntensityMin = Mathf::Clamp(scratchIntensityMin, 0.0f, kMaxIntensity);
    scratchIntensityMax = Mathf::Clamp(scratchIntensityMax, 0.0f, kMaxIntensity);
    scratchFPS = Mathf::Clamp(scratchFPS, kMinScratchFps, kMaxScratchFps);
    scratchJitter = Mathf::Clamp(scratchJitter, 0.0f, 1.0f);
    grainSize = Mathf::Clamp(grainSize, kMinGrainSize, kMaxGrainSize);
    if (scratchTimeLeft <= 0.0f) {
        // The hold time is random between 0 and 2 / scratchFPS, which averages 1 / scratchFPS: at
        // 10 it is up to 0.2 s, about 0.1 s on average.
        scratchTimeLeft = Random::value() * 2.0f / scratchFPS;
        scratchX = Random::value();
        scratchY = Random::value();
    }
    scratchTimeLeft -= dt;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    m.SetTexture("_GrainTex", grainTexture.get());
    m.SetTexture("_ScratchTex", scratchTexture.get());
    // The first pair is a random offset, the second the number of repeats: a 1920-pixel screen, a
    // 64-pixel texture and grainSize 2 give 15 across, so a larger grainSize means coarser grain.
    m.SetVector("_GrainOffsetScale",
                Vector4(Random::value(), Random::value(), w / TextureWidth(grainTexture.get()) / grainSize,
                        h / TextureHeight(grainTexture.get()) / grainSize));
    // Jitter is added afresh to the held position, so the scratches tremble without drifting.
    m.SetVector(
        "_ScratchOffsetScale",
        Vector4(scratchX + Random::value() * scratchJitter, scratchY + Random::value() * scratchJitter,
                w / TextureWidth(scratchTexture.get()), h / TextureHeight(scratchTexture.get())));
    m.SetVector("_Intensity", Vector4(Random::Range(grainIntensityMin, grainIntensityMax),
                                      Random::Range(scratchIntensityMin, scratchIntensityMax), 0.0f, 0.0f));
}

void NoiseEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    // Without a shader for the chosen mode there is no material, and the image is passed on
    // unchanged.
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    StepNoise(*m, Time::deltaTime());
    Graphics::Blit(source, destination, m);
}
