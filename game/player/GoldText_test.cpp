/*
 * Checks the score line's text and placement, and that a pop-up updates both the stored score and
 * the line. The fixture clears the store and links camera, player and score line, then steps one
 * frame so that each test begins with a running line. A change in the store shows after a step, a
 * pop-up's change without one.
 */
#include "game/player/GoldText.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/Score.h"

namespace {

class ScoreLine : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        KeyValueStore::DeleteAll();
        GameObject* holder = GameObject::Create("Player parts");
        // Inactive, so the player component only carries the reference to the score line and does
        // not run itself.
        holder->SetActive(false);
        auto* player = holder->AddComponent<FPSPlayer>();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        auto* control = cam->AddComponent<CameraControl>();
        // Disabled so it does not move the camera; its reference to the player can still be read.
        control->SetEnabled(false);
        control->FPSPlayerComponent = player;
        GameObject* line = GameObject::Create("Score line");
        text = line->AddComponent<GUIText>();
        gold = line->AddComponent<GoldText>();
        player->GoldText = line;
        engine.Step(1);
    }
    void TearDown() override { KeyValueStore::Close(); }
    void PopUp(int amount) {
        GameObject* go = GameObject::Create("Pop-up");
        // The amount has to be set before the pop-up wakes, so the object is activated last.
        go->SetActive(false);
        go->AddComponent<Score>()->score = amount;
        go->SetActive(true);
    }

    Engine engine;
    GUIText* text = nullptr;
    GoldText* gold = nullptr;
};

TEST_F(ScoreLine, ShowsTheLevelScorePlacedByTheScreenSize) {
    KeyValueStore::SetInt("GoldLevel", 7);
    engine.Step(1);
    EXPECT_EQ(text->text, "Score: 7");
    EXPECT_EQ(text->fontSize, GoldText::FontSize(gold->fontScale));
    EXPECT_FLOAT_EQ(text->pixelOffset.x, 0.95f * static_cast<float>(Screen::width()));
    EXPECT_FLOAT_EQ(text->pixelOffset.y, 0.075f * static_cast<float>(Screen::height()));
}

TEST_F(ScoreLine, APopUpRefreshesTheLineAtOnce) {
    KeyValueStore::SetInt("GoldLevel", 40);
    // The pop-up adds 10 to the stored 40, and no engine step follows, so the line's own Update
    // cannot be what shows 50.
    PopUp(10);
    EXPECT_EQ(text->text, "Score: 50");
}

TEST_F(ScoreLine, TheFreeModeFreezesTheLineButAPopUpStillRefreshesIt) {
    KeyValueStore::SetInt("GoldLevel", 7);
    engine.Step(1);
    KeyValueStore::SetInt("FREEMODE", 1);
    KeyValueStore::SetInt("GoldLevel", 9);
    engine.Step(1);
    EXPECT_EQ(text->text, "Score: 7") << "no per-frame rebuild in the free mode";
    // The pop-up adds to the stored 9 and not to the 7 on screen, which gives 10.
    PopUp(1);
    EXPECT_EQ(text->text, "Score: 10");
}

}  // namespace
