/*
 * Runs headless engines a frame at a time to check null window handles, input timing and
 * screenshot warnings. Input set between calls to Step is picked up at the start of the next
 * frame, so a test sets it, steps, then looks. The static Platform calls act on the current
 * engine, which is why an Engine is built first in each test.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TouchInput.h"

namespace {

// Records what Update saw of the jump key, frame by frame.
class KeyWatcher : public Behaviour {
  public:
    std::vector<int> seen;  // 2 = down edge, 1 = held, 0 = up or idle
    void Update() override {
        seen.push_back(Input::GetKeyDown(KeyCode::Space) ? 2 : (Input::GetKey(KeyCode::Space) ? 1 : 0));
    }
};

}  // namespace

REGISTER_COMPONENT(KeyWatcher, Behaviour) {}

namespace {

TEST(Platform, HeadlessHasNoWindowOrContext) {
    Engine engine;
    ASSERT_NE(Platform::instance(), nullptr);
    EXPECT_TRUE(Platform::isHeadless());
    EXPECT_EQ(Platform::sdlWindow(), nullptr);
    EXPECT_EQ(Platform::glContext(), nullptr);
    int id = Platform::AddEventListener([](const SDL_Event&) {});
    EXPECT_NE(id, 0);
    Platform::RemoveEventListener(id);
}

TEST(Platform, ScriptedInputReachesUpdateOnTheNextFrame) {
    Engine engine;
    auto* watcher = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    engine.Step();
    Input::SetScriptedKey(KeyCode::Space, true);
    engine.Step(2);
    Input::SetScriptedKey(KeyCode::Space, false);
    engine.Step();
    // Step(2) runs two frames, so one press gives the edge (2) and then the hold (1); the release
    // reads 0.
    EXPECT_EQ(watcher->seen, std::vector<int>({0, 2, 1, 0}));
}

TEST(Platform, VirtualButtonsSettleInTheFrameStart) {
    Engine engine;
    TouchInput::SetButtonDown("Fire");
    engine.Step();
    EXPECT_TRUE(TouchInput::GetButtonDown("Fire"));
    engine.Step();
    // The down edge lasts one frame, while the button itself stays held.
    EXPECT_FALSE(TouchInput::GetButtonDown("Fire"));
    EXPECT_TRUE(TouchInput::GetButton("Fire"));
}

TEST(Platform, NewEngineStartsWithInputAtRest) {
    {
        Engine first;
        Input::SetScriptedKey(KeyCode::W, true);
        first.Step();
        ASSERT_TRUE(Input::GetKey(KeyCode::W));
    }
    // The first engine is destroyed with W still held, so leftover state would show here.
    Engine second;
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

TEST(Platform, HeadlessScreenshotWarns) {
    Engine engine(EngineOptions{.screenshotPath = "/tmp/never-written.png", .screenshotFrame = 1});
    LogCapture capture;
    engine.Step();
    ScreenCapture::CaptureScreenshot("/tmp/never-written-either.png");
    engine.Step();
    // One warning comes from the options' request, one from the explicit call.
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2);
}

}  // namespace
