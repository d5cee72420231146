/*
 * Checks that the effect turns itself off when a shader is missing, and that its settings are
 * clamped before they reach the material. The second test calls StepNoise directly, so its values
 * do not depend on a camera having rendered.
 */
#include "game/player/NoiseEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/services/LogCapture.h"

namespace {

TEST(FilmNoise, WithoutItsShadersItSaysSoAndSwitchesOff) {
    Engine engine;
    LogCapture log;
    auto* noise = GameObject::Create("Camera")->AddComponent<NoiseEffect>();
    // Only one of the two shaders is set, which is enough to trip the check in Start.
    noise->shaderRGB = Shader::Find("Hidden/NoiseShaderRGB");
    engine.Step(1);
    EXPECT_FALSE(noise->enabled());
    EXPECT_TRUE(log.Contains("Noise shaders are not set up! Disabling noise effect."));
}

TEST(FilmNoise, ClampsItsSettingsAndKeepsTheIntensitiesInRange) {
    Engine engine;
    Random::InitState(2);
    auto* noise = GameObject::Create("Camera")->AddComponent<NoiseEffect>();
    noise->shaderRGB = Shader::Find("Hidden/NoiseShaderRGB");
    noise->shaderYUV = Shader::Find("Hidden/NoiseShaderYUV");
    noise->scratchFPS = 100.0f;
    noise->grainSize = 0.0f;
    noise->grainIntensityMax = 9.0f;
    engine.Step(1);
    ASSERT_TRUE(noise->enabled());
    Material* m = noise->material();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m, noise->m_MaterialRGB.get()) << "monochrome uses the RGB material";
    noise->StepNoise(*m, 0.02f);
    EXPECT_FLOAT_EQ(noise->scratchFPS, 30.0f);
    EXPECT_FLOAT_EQ(noise->grainSize, 0.1f);
    EXPECT_FLOAT_EQ(noise->grainIntensityMax, 5.0f);
    const Vector4 i = m->GetVector("_Intensity");
    // The lower limit is the default minimum; the upper is the requested 9 clamped to 5.
    EXPECT_GE(i.x, 0.1f);
    EXPECT_LE(i.x, 5.0f);
    EXPECT_GE(i.y, 0.05f);
    EXPECT_LE(i.y, 0.25f);
    // scratchFPS is clamped from 100 to 30 before the hold time is drawn, so that time cannot
    // exceed 2 / 30 s.
    EXPECT_LE(noise->scratchTimeLeft, 2.0f / 30.0f);
}

}  // namespace
