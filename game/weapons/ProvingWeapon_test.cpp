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
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

// The range as it ships: the pistol comes out under the camera and a click of the left button fires it once,
// its cartridge going back to the reserve and its ray meeting a target of the range.
TEST(ProvingWeapon, PistolFiresOnTheLeftButton) {
    Engine engine;
    KeyValueStore::Open("");
    Input::Reset();
    TouchInput::Reset();
    LogCapture capture;
    const std::string scene = Resources::ContentPath("scenes/proving.json");
    if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
    ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
    while (Time::timeSinceLevelLoad() < 3.5f) engine.Step(1);
    auto* weapons = GameObject::Find("Weapons")->GetComponent<PlayerWeapons>();
    ASSERT_NE(weapons, nullptr);
    EXPECT_EQ(weapons->currentWeapon, PlayerWeapons::kPistolSlot);
    WeaponBehavior* pistol = weapons->SlotBehavior(PlayerWeapons::kPistolSlot);
    ASSERT_NE(pistol, nullptr);
    EXPECT_TRUE(pistol->gameObject()->activeSelf());
    const int loaded = pistol->bulletsLeft;
    const int reserve = pistol->ammo;
    Input::SetScriptedMouseButton(0, true);
    engine.Step(30);
    Input::SetScriptedMouseButton(0, false);
    engine.Step(5);
    EXPECT_EQ(pistol->bulletsLeft, loaded - 1);
    EXPECT_EQ(pistol->ammo, reserve + 1);
    ASSERT_EQ(pistol->recordedHits().size(), 1u) << "the targets stand straight ahead";
    const Transform* hit = pistol->recordedHits()[0].transform();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject()->name().rfind("Target", 0), 0u) << hit->gameObject()->name();
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    Input::Reset();
    KeyValueStore::Close();
}

}  // namespace
