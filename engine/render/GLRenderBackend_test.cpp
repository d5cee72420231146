/*
 * Draws a white plane under one spot light in a real window and checks through screenshots that
 * the light's cookie darkens one half of the ground. A helper asks for a screenshot, steps the
 * engine once so that the file gets written, and reads the brightness at two ground points through
 * the camera. The test does this twice and changes only the cookie in between, so the bright and
 * dark halves must trade places. Without a display or an OpenGL window it skips.
 */
#include "engine/render/GLRenderBackend.h"

#include <gtest/gtest.h>
#include <stb_image.h>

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
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/services/LogCapture.h"

namespace {

// Brightness (0…765) of the ground at two world points in a fresh screenshot.
struct Sample {
    // -1 means no reading: the image could not be loaded, or the point fell outside it.
    int left = -1, right = -1;
};

Sample Capture(Engine& engine, const Camera& camera, const std::string& name) {
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    // A file left by an earlier run would otherwise be read as this run's result if the screenshot
    // failed.
    std::filesystem::remove(path);
    ScreenCapture::CaptureScreenshot(path);
    engine.Step();
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 3);
    Sample s;
    if (!px) return s;
    auto at = [&](const Vector3& world) {
        Vector3 p = camera.WorldToScreenPoint(world);
        // Screen y counts from the bottom and image rows from the top: with h 240, y 0 is row 239.
        int x = static_cast<int>(p.x), y = h - 1 - static_cast<int>(p.y);
        if (x < 0 || y < 0 || x >= w || y >= h) return -1;
        const unsigned char* c = px + (static_cast<size_t>(y) * w + x) * 3;
        return c[0] + c[1] + c[2];
    };
    s.left = at({-1.5f, 0, 0});
    s.right = at({1.5f, 0, 0});
    stbi_image_free(px);
    return s;
}

// Two texels: black on the left, white on the right (or the other way round).
Texture2D* HalfCookie(bool whiteOnTheRight) {
    Texture2D* t = World::current().CreateAsset<Texture2D>(2, 1, TextureFormat::RGBA32, false);
    t->SetPixel(0, 0, whiteOnTheRight ? Color::black : Color::white);
    t->SetPixel(1, 0, whiteOnTheRight ? Color::white : Color::black);
    // Point sampling keeps the border between the two texels sharp, so neither sample lands in a
    // blend.
    t->filterMode = FilterMode::Point;
    t->wrapMode = TextureWrapMode::Clamp;
    t->Apply();
    return t;
}

// A spot light straight down on a white plane through a half-black cookie,
// then with the cookie swapped as the caustics do each frame.
TEST(LightCookieScreenshot, TheCookieMasksTheLightAndItsSwapShowsNextFrame) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw into a window";
    Engine engine(EngineOptions{.headless = false, .windowWidth = 320, .windowHeight = 240});
    if (Platform::isHeadless()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    LogCapture log;
    RenderSettings::SetAmbientLight(Color::black);
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 8, 0});
    camGo->transform()->SetEulerAngles({90, 0, 0});
    auto* camera = camGo->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    GameObject::CreatePrimitive(PrimitiveType::Plane);
    GameObject* spotGo = GameObject::Create("Caustics");
    spotGo->transform()->SetPosition({0, 4, 0});
    spotGo->transform()->SetEulerAngles({90, 0, 0});
    auto* spot = spotGo->AddComponent<Light>();
    spot->type = LightType::Spot;
    // Half of this angle, 50 degrees, seen from 4 units up gives a lit circle of radius 4 × tan
    // 50°, about 4.8, so both samples at 1.5 lie inside it.
    spot->spotAngle = 100.0f;
    spot->range = 20.0f;
    spot->intensity = 2.0f;
    spot->cookie = HalfCookie(true);
    engine.Step(2);
    Sample first = Capture(engine, *camera, "deadcity-cookie-a.png");
    ASSERT_GE(first.left, 0) << "no screenshot";
    EXPECT_GT(first.right, 150);
    // A right reading of 400 needs a left one below 100.
    EXPECT_LT(first.left, first.right / 4) << "left " << first.left << ", right " << first.right;
    spot->cookie = HalfCookie(false);
    Sample swapped = Capture(engine, *camera, "deadcity-cookie-b.png");
    EXPECT_GT(swapped.left, 150);
    EXPECT_LT(swapped.right, swapped.left / 4) << "left " << swapped.left << ", right " << swapped.right;
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
}

}  // namespace
