/*
 * Renders small scenes in a real 320 by 240 window and judges the engine by the PNG it saves. Each
 * test skips itself when no display or OpenGL window is available, deletes its old PNG, builds a
 * scene in the new engine's world, steps to frame 3, where the screenshot is taken, and then reads
 * the file back. The checks are deliberately coarse, such as counts of red pixels, numbers of
 * distinct values or two sampled points, so small differences between drivers do not matter. The
 * helpers share the scene, the engine options and the PNG reading.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/GL.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/effects/Grayscale.h"
#include "engine/services/LogCapture.h"

namespace {

// A decoded image as tightly packed RGB bytes, row after row, three per pixel. An empty rgb means
// the file could not be read, whatever width and height hold.
struct Pixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    // Counts pixels whose red is above 60 and more than twice both green and blue. (120, 40, 30)
    // counts, while a grey (120, 120, 120) does not because 120 is not above 240. An empty image
    // also gives 0, so a test that expects 0 must first check that there are pixels.
    int Reddish() const {
        int n = 0;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3)
            if (rgb[i] > 60 && rgb[i] > rgb[i + 1] * 2 && rgb[i] > rgb[i + 2] * 2) ++n;
        return n;
    }
};

Pixels ReadPng(const std::string& path) {
    Pixels p;
    int n = 0;
    // The final 3 makes stb_image convert to RGB whatever the file holds; n receives the file's
    // own channel count and is not used. On failure the result is null, the copy is skipped, and
    // freeing null does nothing.
    unsigned char* img = stbi_load(path.c_str(), &p.width, &p.height, &n, 3);
    if (img) p.rgb.assign(img, img + p.width * p.height * 3);
    stbi_image_free(img);
    return p;
}

// Builds the shared scene in the current world, so the engine must exist first. It returns the
// camera object so that a test can move it or add an effect to it.
GameObject* LitCubeScene() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 1.5f, -4});
    camGo->transform()->LookAt(Vector3::zero);
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    // Against black, red pixels can only come from the cube, which is what the red counts rely on.
    cam->backgroundColor = Color::black;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>()->type = LightType::Directional;
    GameObject* cube = GameObject::CreatePrimitive(PrimitiveType::Cube);
    // Turning the cube shows the camera faces at different angles to the sun, so they shade
    // differently and the frame holds more than a few colours.
    cube->transform()->SetEulerAngles({0, 30, 0});
    cube->GetComponent<MeshRenderer>()->material()->SetColor(Color::red);
    return camGo;
}

// The screenshot is tied to frame 3, so a test must step the engine at least three times before it
// opens the file.
EngineOptions Windowed(const std::string& path) {
    return EngineOptions{.headless = false,
                         .windowWidth = 320,
                         .windowHeight = 240,
                         .screenshotPath = path,
                         .screenshotFrame = 3};
}

// Draws a lit red cube in a real window and checks the saved frame shows it.
TEST(Screenshot, LitCubeIsNotBlank) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw into a window";
    std::string path = (std::filesystem::temp_directory_path() / "deadcity-lit-cube.png").string();
    // Without this, an image left by an earlier run could pass the checks even if nothing was
    // saved this time.
    std::filesystem::remove(path);
    Engine engine(Windowed(path));
    // A window was asked for, but the engine can still come up headless, so this can only be
    // tested once it has been constructed.
    if (Platform::isHeadless()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    LitCubeScene();
    engine.Step(3);
    EXPECT_GT(Graphics::drawCallsLastFrame(), 0);
    int w = 0, h = 0, n = 0;
    unsigned char* img = stbi_load(path.c_str(), &w, &h, &n, 3);
    // This has to be an ASSERT: it leaves the test before the loop below reads through a null
    // image.
    ASSERT_NE(img, nullptr) << "no screenshot at " << path;
    EXPECT_EQ(w, Platform::drawableWidth());
    std::set<int> colours;
    int reddish = 0;
    for (int i = 0; i < w * h; ++i) {
        unsigned char* p = img + i * 3;
        // Packs the three bytes into one number so that the set counts distinct colours: (255, 0,
        // 0) becomes 0xFF0000.
        colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        if (p[0] > 60 && p[0] > p[1] * 2 && p[0] > p[2] * 2) ++reddish;
    }
    stbi_image_free(img);
    EXPECT_GT(colours.size(), 3u) << "the frame is one flat colour";
    // The cube must fill more than a fiftieth of the frame: at 320 by 240 that is over 1536 of
    // 76800 pixels.
    EXPECT_GT(reddish, w * h / 50) << "the red cube is missing";
}

// The same scene through a grey effect, and every built-in program through a blit.
TEST(Screenshot, EffectsProcessTheCameraImage) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw into a window";
    std::string path = (std::filesystem::temp_directory_path() / "deadcity-grey-cube.png").string();
    std::filesystem::remove(path);
    Engine engine(Windowed(path));
    if (Platform::isHeadless()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    // Programs are compiled on first use, so the capture must be in place before the blits below
    // for build errors to be counted.
    LogCapture capture;
    GameObject* camera = LitCubeScene();
    camera->AddComponent<Grayscale>();
    RenderTexture* rt = World::current().CreateAsset<RenderTexture>(64, 64);
    // The names come from the list shared by the whole process, so programs registered by earlier
    // tests in the same run are drawn too.
    for (const std::string& name : Shader::RegisteredNames()) {
        Material* m = World::current().CreateAsset<Material>(Shader::Find(name));
        Graphics::Blit(Texture2D::whiteTexture(), rt, m);
        // The first blit feeds the program a plain texture, this one a render texture, which here
        // is also the target.
        Graphics::Blit(rt, rt, m);
    }
    engine.Step(3);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0) << "a shader failed to build";
    Pixels grey = ReadPng(path);
    // An unread image would have no red pixels either, so the next check means something only
    // after this one.
    ASSERT_FALSE(grey.rgb.empty());
    EXPECT_EQ(grey.Reddish(), 0);
    // Collects distinct byte values over the three channels. Grey pixels repeat one value three
    // times, so this counts brightness levels and shows that the shading survived the effect.
    std::set<int> levels(grey.rgb.begin(), grey.rgb.end());
    EXPECT_GT(levels.size(), 3u) << "the image went flat";
}

// Terrain, particles, lines, trails and text all reach the screen without GL errors.
TEST(Screenshot, SceneElementsDraw) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw into a window";
    std::string path = (std::filesystem::temp_directory_path() / "deadcity-elements.png").string();
    std::filesystem::remove(path);
    Engine engine(Windowed(path));
    if (Platform::isHeadless()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    LogCapture capture;
    GameObject* camera = LitCubeScene();
    camera->transform()->SetPosition({0, 6, -12});
    camera->transform()->LookAt(Vector3::zero);
    TerrainData* data = World::current().CreateAsset<TerrainData>();
    data->SetSize({40, 3, 40});
    data->SetHeights(0, 0, {{0.2f, 0.8f}, {0.5f, 0.1f}});
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({-20, -2, -10});
    ground->AddComponent<Terrain>()->terrainData = data;
    auto* smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    smoke->transform()->SetPosition({2, 0, 0});
    smoke->transform()->SetEulerAngles({-90, 0, 0});
    // Emitting by hand puts particles in the scene at once, instead of relying on the emitter's
    // rate over three short frames.
    smoke->Emit(20);
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, 0, 0}, {-2, 2, 0}, {-1, 0, 0}});
    line->startWidth = line->endWidth = 0.2f;
    auto* text = GameObject::Create("Text")->AddComponent<TextMesh>();
    text->text = "+100";
    text->transform()->SetPosition({0, 2, 0});
    auto* trail = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
    // A trail needs movement between frames to have a length, so it goes through x = -2, -1 and 0
    // with one step at each. These three steps also bring the engine to the screenshot frame.
    for (int i = 0; i < 3; ++i) {
        trail->transform()->SetPosition({-2.0f + i, 1, -1});
        engine.Step();
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Six allows one call each for the cube, ground, smoke, line, text and trail.
    EXPECT_GE(Graphics::drawCallsLastFrame(), 6);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0);
    Pixels image = ReadPng(path);
    EXPECT_FALSE(image.rgb.empty());
}

// Cameras draw lowest depth first: a full-view red camera covers the green one
// under it, and a blue camera on the right half covers it in turn.
TEST(Screenshot, CamerasDrawInDepthOrder) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw into a window";
    std::string path = (std::filesystem::temp_directory_path() / "deadcity-camera-order.png").string();
    std::filesystem::remove(path);
    Engine engine(Windowed(path));
    if (Platform::isHeadless()) GTEST_SKIP() << "no OpenGL 3.3 window could be opened on this display";
    auto camera = [](const char* name, float depth, const Color& clear, const Rect& rect) {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->depth = depth;
        c->clearFlags = CameraClearFlags::SolidColor;
        c->backgroundColor = clear;
        c->rect = rect;
    };
    // The cameras are created from highest depth to lowest. Drawn in creation order, green would
    // come last and cover the frame, so the test passes only if depth decides.
    camera("Right", 1.0f, Color::blue, Rect(0.5f, 0.0f, 0.5f, 1.0f));
    camera("Full", 0.0f, Color::red, Rect(0.0f, 0.0f, 1.0f, 1.0f));
    camera("Under", -1.0f, Color::green, Rect(0.0f, 0.0f, 1.0f, 1.0f));
    engine.Step(3);
    Pixels image = ReadPng(path);
    ASSERT_FALSE(image.rgb.empty());
    auto at = [&](int x, int y) {
        // Pixel (x, y) starts at byte (y * width + x) * 3; for (80, 120) in a 320 wide image that
        // is 38480 * 3 = 115440.
        const unsigned char* p = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The rects span the full height, so the middle row is clear of the edges, and a quarter and
    // three quarters across fall well inside the two halves.
    int y = image.height / 2;
    EXPECT_EQ(at(image.width / 4, y), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(image.width * 3 / 4, y), (std::array<int, 3>{0, 0, 255}));
}

}  // namespace
