/*
 * Draws the camera picture through a material whose distortion values are re-rolled at random
 * moments. OnRenderImage gives a newly seen material its neutral values once, lets StepGlitch
 * advance the timers and write this frame's values, then blits. Without a material the picture is
 * copied unchanged.
 */
#include "game/player/GlitchEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

REGISTER_COMPONENT(GlitchEffect, ImageEffectBase) {
    FIELDS(displacementMap, glitchup, glitchdown, flicker, glitchupTime, glitchdownTime, flickerTime,
           intensity);
}

namespace {
constexpr float kFlickerRadius = 3.0f;
constexpr float kFlipChance = 0.1f;
constexpr float kFlipIntervalScale = 0.1f;
constexpr float kDisplaceChance = 0.05f;
}  // namespace

void GlitchEffect::StepGlitch(Material& m, float dt) {
    m.SetFloat("_Intensity", intensity);
    m.SetTexture("_DispTex", displacementMap.get());
    // The timers run at the speed of intensity: at 0.5 an interval lasts twice as long, and at 0
    // they stand still.
    glitchup += dt * intensity;
    glitchdown += dt * intensity;
    flicker += dt * intensity;
    if (flicker > flickerTime) {
        m.SetFloat("filterRadius", Random::Range(-kFlickerRadius, kFlickerRadius) * intensity);
        flicker = 0.0f;
        flickerTime = Random::value();
    }
    if (glitchup > glitchupTime) {
        // A re-roll mostly ends a flip: at full intensity one in ten starts a new one and the
        // others write the neutral 0.
        m.SetFloat("flip_up",
                   Random::value() < kFlipChance * intensity ? Random::Range(0.0f, 1.0f) * intensity : 0.0f);
        glitchup = 0.0f;
        glitchupTime = Random::value() * kFlipIntervalScale;
    }
    if (glitchdown > glitchdownTime) {
        // Mirrors flip_up, with 1 as the neutral value, so a stronger flip moves down from 1.
        m.SetFloat("flip_down", Random::value() < kFlipChance * intensity
                                    ? 1.0f - Random::Range(0.0f, 1.0f) * intensity
                                    : 1.0f);
        glitchdown = 0.0f;
        glitchdownTime = Random::value() * kFlipIntervalScale;
    }
    // Rolled each frame and not by a timer, so bursts follow the frame rate: about three a second
    // at 60 frames and full intensity.
    if (Random::value() < kDisplaceChance * intensity) {
        m.SetFloat("displace", Random::value() * intensity);
        m.SetFloat("scale", 1.0f - Random::value() * intensity);
    } else {
        m.SetFloat("displace", 0.0f);
    }
}

void GlitchEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    Material* m = material();
    if (!m) {
        Graphics::Blit(source, destination);
        return;
    }
    if (m != prepared_.get()) {
        // A fresh material starts with an unflipped, unscaled picture.
        m->SetFloat("flip_down", 1.0f);
        // StepGlitch writes the scale only in a burst, so it needs a starting value here.
        m->SetFloat("scale", 1.0f);
        prepared_ = m;
    }
    StepGlitch(*m, Time::deltaTime());
    Graphics::Blit(source, destination, m);
}
