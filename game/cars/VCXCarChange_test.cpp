// The car selection screen: stepping through the cars, choosing one to drive, and going back.
#include "game/cars/VCXCarChange.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/UITestScene.h"
#include "game/cars/CarSelectScene.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCarControllerV2.h"

namespace {

// Builds the selection scene at a simulated 50 frames a second and plays it through real clicks,
// so the buttons' positions are tested along with what they do. Input and the random seed are
// reset before each test, which keeps one test's keys and rolls out of the next.
class Selection : public ::testing::Test {
  protected:
    static EngineOptions Options() {
        EngineOptions o;
        o.simulatedFps = 50;
        return o;
    }
    void SetUp() override {
        Input::Reset();
        Random::InitState(2);
        std::vector<GameObject*> roots;
        CarSelectScene::Build(roots);
        // The step lets the screen's hooks gather the cars before a test reads its list.
        engine.Step(1);
        screen = Object::FindObjectOfType<VCXCarChange>();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override { Input::Reset(); }

    // Clicks the immediate-mode button whose rectangle starts at (x, y) from the screen's top left.
    void ClickButtonAt(float x, float y) { uitest::Click(engine, Vector2(x + 10, 720 - (y + 10))); }
    // These offsets repeat the layout in VCXCarChange.cpp for a 1280 by 720 screen and must change
    // with it. Previous starts at (455, 620); the click lands 10 pixels inside, at height 90 once
    // y is counted from the bottom.
    void Previous() { ClickButtonAt(640 - 185, 720 - 100); }
    void Select() { ClickButtonAt(640 - 60, 720 - 100); }
    void Next() { ClickButtonAt(640 + 65, 720 - 100); }
    // This button is drawn only while a car is driven, so the click needs a selection first.
    void BackToScreen() { ClickButtonAt(1280 - 270, 350); }
    VCXCarControllerV2* Car(int i) const {
        return screen->objects[static_cast<size_t>(i)]->GetComponent<VCXCarControllerV2>();
    }

    Engine engine{Options()};
    VCXCarChange* screen = nullptr;
};

TEST_F(Selection, EveryCarWaitsIdleOnTheScreen) {
    ASSERT_EQ(screen->objects.size(), static_cast<size_t>(CarSelectScene::kCars));
    for (int i = 0; i < CarSelectScene::kCars; ++i) {
        EXPECT_FALSE(Car(i)->canControl);
        EXPECT_FALSE(Car(i)->engineRunning);
    }
    EXPECT_EQ(screen->activeObjectIdx, 0);
    EXPECT_TRUE(screen->selectScreen);
}

TEST_F(Selection, PreviousAndNextWrapRoundTheCars) {
    const int last = CarSelectScene::kCars - 1;
    // Stepping back from index 0 comes first, so the wrap to the last car is checked before the
    // wrap forward.
    Previous();
    EXPECT_EQ(screen->activeObjectIdx, last);
    Next();
    EXPECT_EQ(screen->activeObjectIdx, 0);
    Next();
    EXPECT_EQ(screen->activeObjectIdx, 1);
    Previous();
    EXPECT_EQ(screen->activeObjectIdx, 0);
}

TEST_F(Selection, TheCameraGlidesToTheCarShown) {
    Next();
    // Three seconds of gliding. Each frame closes a tenth of the gap, so after 150 frames far less
    // than a millionth of it is left.
    engine.Step(150);
    Transform* cam = screen->mainCamera->transform();
    // Repeats the goal from Update with its view distance of 15 and the default camera offset.
    const Vector3 goal = Car(1)->transform()->position() - cam->forward() * 15.0f + Vector3(0, 1, 0);
    EXPECT_LT(Vector3::Distance(cam->position(), goal), 0.1f);
}

// The chosen car's model may have switched itself off while it stood parked; it must drive all the same.
TEST_F(Selection, SelectHandsTheCarToTheDriverAndTheCarCameras) {
    Next();
    // Switched off on purpose: the enabled check below would fail if selecting did not switch the
    // model back on.
    Car(1)->SetEnabled(false);
    Select();
    VCXCarControllerV2* chosen = Car(1);
    EXPECT_FALSE(screen->selectScreen);
    EXPECT_TRUE(chosen->canControl);
    EXPECT_TRUE(chosen->enabled());
    // Right after the click the engine is still cranking; engineRunning follows about a second
    // later, so either flag counts.
    EXPECT_TRUE(chosen->engineStarting || chosen->engineRunning);
    auto* manager = screen->GetComponent<VCXCamManager>();
    auto* chase = screen->GetComponent<VCXCarCamera>();
    EXPECT_TRUE(manager->enabled());
    EXPECT_EQ(manager->target.get(), chosen->transform());
    EXPECT_EQ(chase->playerCar.get(), chosen->transform());
    EXPECT_TRUE(chase->enabled());  // the cycle's first view here is the chase view
    EXPECT_FALSE(Car(0)->canControl);
    // The start routine takes two waits of one second, and 150 steps cover three.
    engine.Step(150);  // the engine has started
    Input::SetScriptedKey(KeyCode::W, true);
    engine.Step(150);
    Input::SetScriptedKey(KeyCode::W, false);
    EXPECT_GT(chosen->speed, 20.0f);
    // The car that was not chosen must not react to the same key.
    EXPECT_LT(Car(0)->speed, 1.0f);
}

TEST_F(Selection, SelectScreenStopsTheCarAndTurnsTheCameraBack) {
    Select();
    engine.Step(10);
    BackToScreen();
    EXPECT_TRUE(screen->selectScreen);
    EXPECT_FALSE(Car(0)->canControl);
    EXPECT_FALSE(Car(0)->engineRunning);
    EXPECT_FALSE(screen->GetComponent<VCXCamManager>()->enabled());
    EXPECT_FALSE(screen->GetComponent<VCXCarCamera>()->enabled());
    // The yaw is checked straight after the click, as the glide moves the camera's position and
    // not its rotation.
    EXPECT_NEAR(screen->mainCamera->transform()->eulerAngles().y, 140.0f, 0.01f);
    // And a second choice drives again.
    Next();
    Select();
    EXPECT_TRUE(Car(1)->canControl);
    // Going back switched the chase camera off, so this shows that a new selection brings it back
    // through the camera cycle.
    EXPECT_TRUE(screen->GetComponent<VCXCarCamera>()->enabled());
}

TEST(SelectionWithoutCars, TheButtonsDoNothingAndSaySoOnce) {
    LogCapture log;
    Engine engine;
    GameObject* cam = GameObject::Create("Main Camera");
    // The tag lets the screen find a main camera, so only the cars are lacking in this scene.
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    auto* screen = cam->AddComponent<VCXCarChange>();
    engine.Step(1);
    screen->ShowNext();
    screen->ShowPrevious();
    screen->SelectShown();
    engine.Step(2);
    EXPECT_EQ(screen->activeObjectIdx, 0);
    EXPECT_TRUE(screen->selectScreen);
    // The single warning comes from Start; the three button calls add none.
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
}

}  // namespace
