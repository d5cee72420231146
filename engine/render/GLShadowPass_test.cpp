/*
 * Checks shadows by drawing small scenes in a real window and reading pixels back from
 * screenshots. The first suite puts a box under a sun and compares the ground on both sides of it
 * within one image, once for each mix of light, caster and receiver settings. The second puts the
 * box beside a spot or point light and compares the same ground point in two images, with the box
 * casting and not casting. Both look straight down, turn world points into pixels through the
 * camera, and skip when no window can be opened.
 */
#include "engine/render/GLShadowPass.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/LogCapture.h"

// Beside the enum, in the global namespace, so that GoogleTest finds it for the lamp rows.
static void PrintTo(LightType type, std::ostream* os) {
    // Each case returns, so a value outside the listed ones reaches the last line and prints as
    // its number.
    switch (type) {
        case LightType::Spot:
            *os << "Spot";
            return;
        case LightType::Directional:
            *os << "Directional";
            return;
        case LightType::Point:
            *os << "Point";
            return;
        case LightType::Area:
            *os << "Area";
            return;
    }
    *os << "LightType " << static_cast<int>(type);
}

namespace {

// Pixels of a screenshot, three bytes each, top row first. An empty rgb means that the file could
// not be read.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    // Brightness (0…765) at a point of the window, origin bottom left as the camera gives it.
    int At(const Vector3& screen) const {
        // The image's first row is the top one, so y is flipped: with height 240, screen y 0 is
        // row 239.
        int x = static_cast<int>(screen.x), y = height - 1 - static_cast<int>(screen.y);
        if (x < 0 || y < 0 || x >= width || y >= height) return -1;
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return p[0] + p[1] + p[2];
    }
    // Counts the pixels where red is above 60 and more than twice both green and blue. (200, 40,
    // 40) counts; (120, 70, 70) does not, because 2 × 70 is more than 120. This finds the box
    // without knowing where its edges fall.
    int Reddish() const {
        int n = 0;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3)
            if (rgb[i] > 60 && rgb[i] > rgb[i + 1] * 2 && rgb[i] > rgb[i + 2] * 2) ++n;
        return n;
    }
};

// The request is only carried out by the step that follows it, so the file is read after that. The
// old file goes first, so that a failed screenshot gives an empty image and not last run's
// picture.
Image Capture(Engine& engine, const std::string& name) {
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::filesystem::remove(path);
    ScreenCapture::CaptureScreenshot(path);
    engine.Step();
    Image image;
    int n = 0;
    unsigned char* px = stbi_load(path.c_str(), &image.width, &image.height, &n, 3);
    if (px) image.rgb.assign(px, px + image.width * image.height * 3);
    stbi_image_free(px);
    return image;
}

// One row of the sun test: the first settings go into the scene, and the last two flags say what
// the screenshot must show.
struct ShadowCase {
    const char* name;
    LightShadows sunShadows;
    ShadowCastingMode boxCasting;
    bool groundReceives;
    bool shadowSeen;
    bool boxSeen;
};

void PrintTo(const ShadowCase& c, std::ostream* os) {
    *os << c.name;
}

class ShadowScreenshot : public ::testing::TestWithParam<ShadowCase> {};

// A red box on a white plane under a sun low in the south-west, seen from
// straight above: the plane beyond the box, away from the sun, darkens.
TEST_P(ShadowScreenshot, TheBoxShadowsTheGroundAwayFromTheSun) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw into a window";
    const ShadowCase& c = GetParam();
    Engine engine(EngineOptions{.headless = false, .windowWidth = 320, .windowHeight = 240});
    if (Platform::isHeadless()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    LogCapture log;
    // Some ambient light keeps shadowed ground above black.
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 12, 0});
    camGo->transform()->SetEulerAngles({90, 0, 0});
    auto* camera = camGo->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    GameObject* sunGo = GameObject::Create("Sun");
    sunGo->transform()->SetEulerAngles({45, 0, 0});  // shining down towards +Z
    auto* sun = sunGo->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->shadows = c.sunShadows;
    GameObject* ground = GameObject::CreatePrimitive(PrimitiveType::Plane);
    ground->GetComponent<MeshRenderer>()->receiveShadows = c.groundReceives;
    GameObject* box = GameObject::CreatePrimitive(PrimitiveType::Cube);
    box->transform()->SetPosition({0, 1, 0});
    // The box spans heights 0 to 2 and z -0.5 to 0.5. A sun at 45 degrees moves its shadow one
    // unit along z for each unit of height, so the shadow reaches z 2.5 and covers the sample at
    // 1.5, while the one at -1.5 stays in the sun.
    box->transform()->SetLocalScale({1, 2, 1});
    auto* boxRenderer = box->GetComponent<MeshRenderer>();
    boxRenderer->material()->SetColor(Color::red);
    boxRenderer->shadowCastingMode = c.boxCasting;
    engine.Step(2);
    Image image = Capture(engine, std::string("deadcity-shadow-") + c.name + ".png");
    ASSERT_FALSE(image.rgb.empty());
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
    int away = image.At(camera->WorldToScreenPoint({0, 0, 1.5f}));
    int towards = image.At(camera->WorldToScreenPoint({0, 0, -1.5f}));
    ASSERT_GT(towards, 0);
    // With 600 on the sunny side, a shadow must read below 400. Without one, the two sides may
    // differ by 12 at most.
    if (c.shadowSeen)
        EXPECT_LT(away, towards * 2 / 3) << "away " << away << ", towards the sun " << towards;
    else
        EXPECT_NEAR(away, towards, 12) << "no shadow expected";
    EXPECT_EQ(image.Reddish() > 100, c.boxSeen);
}

// The rows after the first two each change one thing against Hard, so a failure points at the
// setting that was ignored. The name becomes part of the test's name, where GoogleTest takes only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShadowScreenshot,
    ::testing::Values(
        ShadowCase{"Hard", LightShadows::Hard, ShadowCastingMode::On, true, true, true},
        ShadowCase{"Soft", LightShadows::Soft, ShadowCastingMode::On, true, true, true},
        // Invisible, but its shadow is there.
        ShadowCase{"ShadowsOnly", LightShadows::Hard, ShadowCastingMode::ShadowsOnly, true, true, false},
        ShadowCase{"SunWithoutShadows", LightShadows::None, ShadowCastingMode::On, true, false, true},
        ShadowCase{"BoxCastsNone", LightShadows::Hard, ShadowCastingMode::Off, true, false, true},
        ShadowCase{"GroundReceivesNone", LightShadows::Hard, ShadowCastingMode::On, false, false, true}),
    [](const ::testing::TestParamInfo<ShadowCase>& info) { return std::string(info.param.name); });

// A lamp to one side of a box, shining down past it: the ground beyond the
// box darkens while the box casts and lights up again when it stops.
class LocalShadowScreenshot : public ::testing::TestWithParam<LightType> {};

TEST_P(LocalShadowScreenshot, ABoxShadowsTheGroundUnderALamp) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw into a window";
    Engine engine(EngineOptions{.headless = false, .windowWidth = 320, .windowHeight = 240});
    if (Platform::isHeadless()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    LogCapture log;
    RenderSettings::SetAmbientLight(Color(0.1f, 0.1f, 0.1f, 1));
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->SetPosition({0, 12, 0});
    camGo->transform()->SetEulerAngles({90, 0, 0});
    auto* camera = camGo->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    GameObject* lampGo = GameObject::Create("Lamp");
    lampGo->transform()->SetPosition({-3, 4, 0});
    // Aimed 45 degrees down across the box. The line from the lamp to the sample at x 1.5 meets
    // the box's near side, x -0.5, at height 4 - 4 × 2.5 / 4.5, about 1.8. That is below the top
    // at 2, so the box blocks it.
    lampGo->transform()->LookAt({1, 0, 0});
    auto* lamp = lampGo->AddComponent<Light>();
    lamp->type = GetParam();
    lamp->spotAngle = 90.0f;
    lamp->range = 15.0f;
    lamp->intensity = 2.0f;
    lamp->shadows = LightShadows::Hard;
    GameObject::CreatePrimitive(PrimitiveType::Plane);
    GameObject* box = GameObject::CreatePrimitive(PrimitiveType::Cube);
    box->transform()->SetPosition({0, 1, 0});
    box->transform()->SetLocalScale({1, 2, 1});
    engine.Step(2);
    Vector3 beyond = camera->WorldToScreenPoint({1.5f, 0, 0});
    std::string name = GetParam() == LightType::Spot ? "spot" : "point";
    Image cast = Capture(engine, "deadcity-" + name + "-shadow.png");
    // Only the casting changes between the two images; the lamp, camera and box stay put, so the
    // screen point worked out above holds for both.
    box->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    Image open = Capture(engine, "deadcity-" + name + "-open.png");
    ASSERT_FALSE(cast.rgb.empty());
    ASSERT_FALSE(open.rgb.empty());
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
    // An open reading of 400 needs a shadowed one below 200.
    EXPECT_LT(cast.At(beyond), open.At(beyond) / 2)
        << "shadowed " << cast.At(beyond) << ", open " << open.At(beyond);
    // The ground on the lamp's side stays lit either way.
    Vector3 near = camera->WorldToScreenPoint({-3, 0, 2});
    // The box begins at x -0.5 and so never stands between the lamp and this point, both at x -3;
    // a larger change would mean that the shadow fell in the wrong place.
    EXPECT_NEAR(cast.At(near), open.At(near), 12);
}

INSTANTIATE_TEST_SUITE_P(Lamps, LocalShadowScreenshot, ::testing::Values(LightType::Spot, LightType::Point),
                         [](const ::testing::TestParamInfo<LightType>& info) {
                             // Two names are enough because the suite runs with these two types
                             // only.
                             return std::string(info.param == LightType::Spot ? "Spot" : "Point");
                         });

}  // namespace
