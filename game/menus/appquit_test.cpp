/*
 * Checks that going to the background sets forceExit and that Update turns it into a quit request
 * on the next frame, using an engine stepped by hand with one appquit component.
 */
#include "game/menus/appquit.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Application.h"

namespace {

class QuitOnBackground : public ::testing::Test {
  protected:
    void SetUp() override {
        // The quit request and appquitonpause are static state that outlives a test, so both are
        // cleared before and after each one.
        Application::ResetQuit();
        appquit::appquitonpause = nullptr;
        quitter = GameObject::Create("appquit")->AddComponent<appquit>();
        engine.Step(3);
    }
    void TearDown() override {
        Application::ResetQuit();
        appquit::appquitonpause = nullptr;
    }
    Engine engine;
    appquit* quitter = nullptr;
};

TEST_F(QuitOnBackground, QuitsOnTheFrameAfterGoingToTheBackground) {
    EXPECT_FALSE(Application::isQuitRequested());
    engine.SetApplicationPaused(true);
    EXPECT_TRUE(quitter->forceExit);
    EXPECT_FALSE(Application::isQuitRequested());
    engine.Step(1);
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(QuitOnBackground, ComingBackDoesNotCancelTheQuit) {
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    engine.Step(1);
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(QuitOnBackground, NoQuitWhileTheGameStaysInFront) {
    // Losing focus is not a pause: only OnApplicationPause sets the flag, so 60 frames pass
    // without a quit.
    engine.SetApplicationFocused(false);
    engine.SetApplicationFocused(true);
    engine.Step(60);
    EXPECT_FALSE(Application::isQuitRequested());
}

}  // namespace
