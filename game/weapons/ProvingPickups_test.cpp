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
#include "engine/services/KeyCode.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "game/player/FPSPlayer.h"

namespace {

// The range as it ships: the medkit, held up in front of the player's eyes, is taken with a tap of the use
// key; the player is healed and the medkit is gone.
TEST(ProvingPickups, TheUseKeyTakesTheMedkit) {
    Engine engine;
    KeyValueStore::Open("");
    Input::Reset();
    TouchInput::Reset();
    LogCapture capture;
    const std::string scene = Resources::ContentPath("scenes/proving.json");
    if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
    ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
    while (Time::timeSinceLevelLoad() < 3.5f) engine.Step(1);  // past the weapon coming out
    GameObject* medkit = GameObject::Find("Medkit");
    ASSERT_NE(medkit, nullptr);
    GameObject* player = GameObject::Find("FPS Player");
    ASSERT_NE(player, nullptr);
    // The proving ground starts in third person: the use ray leaves from beside the player, along the view.
    const Transform* view = GameObject::Find("Main Camera")->transform();
    const float ahead =
        Vector3::Dot(player->transform()->position() - view->position(), view->forward()) + 1.2f;
    medkit->transform()->SetPosition(view->position() + view->forward() * ahead);
    engine.Step(2);
    FPSPlayer* hub = player->GetComponent<FPSPlayer>();
    hub->hitPoints = 50.0f;
    Input::SetScriptedKey(KeyCode::F, true);
    engine.Step(2);
    Input::SetScriptedKey(KeyCode::F, false);
    engine.Step(3);
    EXPECT_FLOAT_EQ(hub->hitPoints, 75.0f);
    EXPECT_EQ(GameObject::Find("Medkit"), nullptr);
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    Input::Reset();
    KeyValueStore::Close();
}

}  // namespace
