/*
 * Plays the real range scene through scripted keys and mouse buttons and checks the pistol's
 * handling from the outside. The steps form one sequence on one scene, so each must let its motion
 * settle before the next begins. Reload comes first, then sights, free aim and the knock, whose
 * aim depends on the player still standing at the start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/Ironsights.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponPivot.h"

namespace {

// The range as it ships, in first person: the pistol reloads on R, aims down its sights on the right button, aims freely
// after Z, and knocks the post ahead on the left on V.
class ProvingHandling : public ::testing::Test {
  protected:
    // Input is reached through static calls, so a key left down by an earlier test could otherwise
    // act here.
    void SetUp() override {
        KeyValueStore::Open("");
        Input::Reset();
        TouchInput::Reset();
    }
    void TearDown() override {
        Input::Reset();
        KeyValueStore::Close();
    }
    // Assumes 60 steps a second. Adding 0.5 rounds to the nearest step, so 0.3 s gives 18 even if
    // the float product falls just below it.
    void Seconds(float s) { engine.Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // The key is down for one step and up for another, so two presses of the same key in a row
    // count as separate presses.
    void Press(KeyCode key) {
        Input::SetScriptedKey(key, true);
        engine.Step(1);
        Input::SetScriptedKey(key, false);
        engine.Step(1);
    }

    Engine engine;
    LogCapture capture;
};

TEST_F(ProvingHandling, PistolReloadsAimsAimsFreelyAndKnocks) {
    const std::string scene = Resources::ContentPath("scenes/proving.json");
    // Missing content skips the test, while a scene that exists but does not load fails it.
    if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
    ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
    while (Time::timeSinceLevelLoad() < 3.5f) engine.Step(1);
    auto* weapons = GameObject::Find("Weapons")->GetComponent<PlayerWeapons>();
    WeaponBehavior* pistol = weapons->SlotBehavior(PlayerWeapons::kPistolSlot);
    ASSERT_NE(pistol, nullptr);
    FPSPlayer* hub = GameObject::Find("FPS Player")->GetComponent<FPSPlayer>();
    ASSERT_NE(hub->WeaponPivotComponent.get(), nullptr);
    Press(KeyCode::C);  // the range starts in third person; free aim is for the first
    Seconds(1.5f);
    ASSERT_FALSE(Camera::main()->GetComponent<CameraControl>()->thirdPersonActive);

    pistol->bulletsLeft = 5;
    // Taken after the clip is cut to 5, so the later check proves that the reload moves rounds
    // from the reserve without creating or losing any.
    const int total = pistol->bulletsLeft + pistol->ammo;
    Press(KeyCode::R);
    EXPECT_TRUE(hub->IronsightsComponent->reloading);
    Seconds(2.0f);
    EXPECT_EQ(pistol->bulletsLeft, pistol->bulletsPerClip);
    EXPECT_EQ(pistol->bulletsLeft + pistol->ammo, total);

    Input::SetScriptedMouseButton(1, true);
    Seconds(1.0f);
    EXPECT_NEAR(Camera::main()->fieldOfView, pistol->zoomFOV, 0.5f);
    EXPECT_NEAR(pistol->transform()->localPosition().x, pistol->weaponZoomXPosition, 0.005f);
    Input::SetScriptedMouseButton(1, false);
    Seconds(1.0f);

    Press(KeyCode::Z);
    EXPECT_TRUE(hub->WeaponPivotComponent->deadzoneLooking);
    Press(KeyCode::Z);
    Seconds(1.0f);

    // The post stands 1.2 m ahead and 0.8 m to the left of the start.
    SmoothMouseLook* look = hub->MouseLookComponent.get();
    // atan2(0.8, 1.2) is about 0.588 rad, or 33.7 degrees, negative to turn left. It is added so
    // that the heading at the start still counts.
    look->rotationX += -std::atan2(0.8f, 1.2f) * 57.29578f;
    Seconds(1.0f);
    const int loaded = pistol->bulletsLeft;
    Press(KeyCode::V);
    Seconds(0.3f);
    // Must stop the test on failure, because the next line reads element 0.
    ASSERT_EQ(pistol->recordedHits().size(), 1u);
    EXPECT_EQ(pistol->recordedHits()[0].transform()->gameObject()->name(), "Melee Post");
    EXPECT_EQ(pistol->bulletsLeft, loaded);
    // Covers scene loading as well, since the capture exists before the scene is loaded.
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
}

}  // namespace
