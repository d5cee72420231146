/*
 * Runs the proving scene and checks what the player sees and does there: the texts on screen, the
 * lamp switch and the pause panel. The fixture loads the scene with cleared storage and input,
 * runs 60 frames and then looks up the player, which the test bodies use directly. Keys are
 * scripted through Tap, so the lamp and pause tests pass through the game's own input handling and
 * not through direct calls to the switch. The expected texts depend on the scene's starting
 * values.
 */
#include "game/player/ProvingSwitch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIText.h"
#include "engine/ui/Text.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/FPSPlayer.h"
#include "game/player/ProvingPausePanel.h"

namespace {

constexpr int kFps = 60;

// The proving ground as it ships: its heads-up texts, the lamp switch, the sound players and the pause
// panel.
class ProvingHud : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        KeyValueStore::DeleteAll();
        Input::Reset();
        TouchInput::Reset();
        const std::string scene = Resources::ContentPath("scenes/proving.json");
        // Returns from SetUp, leaving `player` null; the test body is then not run, so nothing
        // uses it.
        if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
        ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
        engine.Step(kFps);
        player = GameObject::Find("FPS Player")->GetComponent<FPSPlayer>();
    }
    void TearDown() override {
        Input::Reset();
        TouchInput::Reset();
        Time::SetTimeScale(1.0f);
    }
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    // Holds the key for two frames and releases it for two, so the game's updates see both the
    // press and the release before the next step of a test.
    void Tap(KeyCode key) {
        Input::SetScriptedKey(key, true);
        engine.Step(2);
        Input::SetScriptedKey(key, false);
        engine.Step(2);
    }
    // Looks for a Text first and then a GUIText. The two placeholders differ, so a failed
    // comparison tells an object that was not found from one that carries no text.
    static std::string Line(const char* name) {
        GameObject* go = GameObject::Find(name);
        if (!go) return "<none>";
        if (Text* t = go->GetComponent<Text>()) return t->text;
        if (GUIText* t = go->GetComponent<GUIText>()) return t->text;
        return "<no text>";
    }

    Engine engine;
    FPSPlayer* player = nullptr;
};

TEST_F(ProvingHud, ShowsTheHeadsUpTexts) {
    EXPECT_EQ(Line("lifehealthtext"), "Health : 100%");
    EXPECT_EQ(Line("grenadeammotext"), "<color=yellow>4</color>");
    EXPECT_EQ(Line("HungerLine"), "Hunger : 0");
    EXPECT_EQ(Line("ThirstLine"), "Thirst : 0");
    ASSERT_TRUE(player->helpGuiObjInstance);
    EXPECT_EQ(player->helpGuiObjInstance->GetComponent<GUIText>()->text, "Press F1 for controls");
    ASSERT_TRUE(player->CrosshairGuiTexture);
    EXPECT_TRUE(player->CrosshairGuiTexture->enabled());
    EXPECT_GT(player->crossRect.width, 0.0f);
    // Once the scene has settled the pistol is taken in hand and its magazine shows.
    Seconds(2.0f);
    EXPECT_EQ(Line("ammotextcomponent"), "Ammo : 12/--");
    EXPECT_EQ(Line("selectweapontext"), "M1911");
}

TEST_F(ProvingHud, TheLampSwitchAnswersTheUseKeyWithASoundFromThePool) {
    GameObject* switchObj = GameObject::Find("Lamp Switch");
    ASSERT_NE(switchObj, nullptr);
    auto* lampSwitch = switchObj->GetComponent<ProvingSwitch>();
    // In first person (a tap of the view key), stand in front of the switch, facing it.
    Tap(KeyCode::C);
    // Gives the change of view time to finish before the player is moved.
    Seconds(1.5f);
    Transform* body = player->transform();
    const Vector3 target = switchObj->transform()->position();
    // Keeps the player's own height and moves only across the ground, to 1.4 units from the switch
    // along z.
    body->SetPosition(Vector3(target.x, body->position().y, target.z - 1.4f));
    Seconds(1.0f);
    // The player's hit result is refreshed while frames run, so the second stepped above has to
    // come before this check. A failure here means the aim is off, and the key press below could
    // not reach the switch.
    ASSERT_TRUE(player->hit.collider) << "the use ray sees the switch";
    EXPECT_EQ(player->hit.collider->gameObject(), switchObj);
    Tap(KeyCode::F);
    // One tap must deliver each of the two messages exactly once.
    EXPECT_EQ(lampSwitch->pickUps, 1);
    EXPECT_EQ(lampSwitch->activations, 1);
    // A single activation flips the lamp, so being active now means that it started switched off.
    EXPECT_TRUE(lampSwitch->lamp->activeSelf());
    int sounding = 0;
    // An active object in the pool's first group counts as a sound being played; one clank must
    // take exactly one of them.
    for (const Ref<GameObject>& p : KelObjectPool::instance->objRegistry[0].pooledObjs)
        if (p->activeSelf()) ++sounding;
    EXPECT_EQ(sounding, 1);
}

TEST_F(ProvingHud, ThePauseKeyStopsTimeUntilContinue) {
    Tap(KeyCode::Tab);
    GameObject* panel = GameObject::Find("PausePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(player->paused);
    // An exact comparison works here because the panel assigns 0 and 1 directly and does not
    // compute them.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    panel->GetComponent<ProvingPausePanel>()->Continue();
    // Lets one frame pass, so the checks cover the state after an update and not just straight
    // after the call.
    engine.Step(1);
    EXPECT_FALSE(player->paused);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
