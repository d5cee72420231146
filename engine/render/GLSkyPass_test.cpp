/*
 * Draws a sky in a real window and judges it by the average colour of the top pixel row in saved
 * screenshots. The test runs once for each of two sky shaders. Within a run, one engine, camera
 * and material serve three captures in turn: a light tint, a dark tint, then a plain red clear,
 * each changing the scene the previous one left.
 */
#include "engine/render/GLSkyPass.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/LogCapture.h"

namespace {

// The mean colour of the frame's top row. The table's rows run as processes side by side, so each
// names its screenshots after its process.
Color TopRow(Engine& engine, const std::string& name) {
    std::string file = "deadcity-sky-" + std::to_string(::getpid()) + "-" + name + ".png";
    std::string path = (std::filesystem::temp_directory_path() / file).string();
    // A file left under the same name could otherwise be read as this frame's result.
    std::filesystem::remove(path);
    // The request comes before the Step, and the file is read after it.
    ScreenCapture::CaptureScreenshot(path);
    engine.Step();
    int w = 0, h = 0, n = 0;
    // The final 3 forces RGB whatever the file holds, which the x * 3 + k indexing relies on. Row
    // 0 is the top of the image.
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 3);
    // Real pixels average 0 to 1, so -1 tells the caller that no image was read.
    if (!px) return Color(-1, -1, -1, -1);
    float sum[3] = {};
    for (int x = 0; x < w; ++x)
        for (int k = 0; k < 3; ++k) sum[k] += px[x * 3 + k] / 255.0f;
    stbi_image_free(px);
    std::filesystem::remove(path);
    return Color(sum[0] / w, sum[1] / w, sum[2] / w, 1);
}

class SkyScreenshot : public ::testing::TestWithParam<const char*> {};

// The day/night cycle tints the sky: the top of the frame follows the tint.
TEST_P(SkyScreenshot, TheTopOfTheFrameFollowsTheSkyTint) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw into a window";
    Engine engine(EngineOptions{.headless = false, .windowWidth = 320, .windowHeight = 240});
    if (Platform::isHeadless()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    LogCapture log;
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetEulerAngles({-20, 0, 0});  // a little above the horizon
    auto* camera = camGo->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::Skybox;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({60, 180, 0});
    sun->AddComponent<Light>()->type = LightType::Directional;
    Material* sky = World::current().CreateAsset<Material>(Shader::Find(GetParam()));
    sky->SetColor("_SkyTint", Color(0.8f, 1, 1, 1));
    RenderSettings::SetSkybox(sky);
    engine.Step(2);
    Color noon = TopRow(engine, "noon");
    sky->SetColor("_SkyTint", Color(0.03f, 0.03f, 0.06f, 1));
    Color night = TopRow(engine, "night");
    ASSERT_GE(noon.r, 0.0f) << "no screenshot";
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
    EXPECT_GT(noon.b, 0.5f);
    EXPECT_GT(noon.b, noon.r) << "a blue sky at noon";
    // Night must be under a fifth of noon's brightness: if noon's channels sum to 2.0, night's
    // must stay below 0.4.
    EXPECT_LT(night.r + night.g + night.b, (noon.r + noon.g + noon.b) * 0.2f);

    // The sky material stays set, so a red top row shows that the clear flag alone turns the sky
    // off.
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::red;
    Color solid = TopRow(engine, "solid");
    EXPECT_GT(solid.r, 0.9f) << "a camera clearing to a colour shows no sky";
    EXPECT_LT(solid.b, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Skies, SkyScreenshot, ::testing::Values("Skybox/Procedural", "Skybox/Gradient"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Drops the seven characters of "Skybox/", leaving "Procedural" or
                             // "Gradient", since test names may not contain a slash.
                             return std::string(info.param).substr(std::string("Skybox/").size());
                         });

}  // namespace
