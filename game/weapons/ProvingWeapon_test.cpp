#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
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
#include "game/npc/KelObjectPool.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/ReconfigureTemplate.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponPickup.h"
#include "game/weapons/WeaponSpawn.h"

namespace {

constexpr int kShellPool = 1;

// The proving ground as it ships, loaded fresh and run past the start of the scene.
class ProvingGround : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        Input::Reset();
        TouchInput::Reset();
        const std::string scene = Resources::ContentPath("scenes/proving.json");
        if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
        ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
        while (Time::timeSinceLevelLoad() < 3.5f) engine.Step(1);
        weapons = GameObject::Find("Weapons")->GetComponent<PlayerWeapons>();
        ASSERT_NE(weapons, nullptr);
    }
    void TearDown() override {
        Input::Reset();
        KeyValueStore::Close();
    }
    void Seconds(float s) { engine.Step(static_cast<int>(s * 60 + 0.5f)); }
    void Click(float held) {
        Input::SetScriptedMouseButton(0, true);
        Seconds(held);
        Input::SetScriptedMouseButton(0, false);
        engine.Step(5);
    }
    int ActiveInPool(int index) {
        int n = 0;
        for (const Ref<GameObject>& o : KelObjectPool::instance->objRegistry[index].pooledObjs)
            n += o && o->activeSelf() ? 1 : 0;
        return n;
    }

    Engine engine;
    LogCapture capture;
    PlayerWeapons* weapons = nullptr;
};

// The pistol comes out under the camera and a click of the left button fires it once, its cartridge going
// back to the reserve and its ray meeting a target of the range.
TEST_F(ProvingGround, PistolFiresOnTheLeftButton) {
    EXPECT_EQ(weapons->currentWeapon, PlayerWeapons::kPistolSlot);
    WeaponBehavior* pistol = weapons->SlotBehavior(PlayerWeapons::kPistolSlot);
    ASSERT_NE(pistol, nullptr);
    EXPECT_TRUE(pistol->gameObject()->activeSelf());
    const int loaded = pistol->bulletsLeft;
    const int reserve = pistol->ammo;
    Click(0.5f);
    EXPECT_EQ(pistol->bulletsLeft, loaded - 1);
    EXPECT_EQ(pistol->ammo, reserve + 1);
    ASSERT_EQ(pistol->recordedHits().size(), 1u) << "the targets stand straight ahead";
    const Transform* hit = pistol->recordedHits()[0].transform();
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject()->name().rfind("Target", 0), 0u) << hit->gameObject()->name();
    EXPECT_EQ(ActiveInPool(kShellPool), 1) << "a spent shell flew out";
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
}

struct SetCase {
    const char* name;
    int slot;
    int pool;  // the pool a shot takes from (shells or projectiles), or -1
    bool onRelease = false;
};

void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

class WeaponSet : public ProvingGround, public ::testing::WithParamInterface<SetCase> {};

// Every weapon of the set is owned, comes to hand and fires: its shot is stamped, and a firearm spends a
// cartridge (the pistol's goes back to its reserve) and throws a shell or a projectile from its pool.
TEST_P(WeaponSet, EveryWeaponFires) {
    const SetCase& c = GetParam();
    WeaponBehavior* w = weapons->SlotBehavior(c.slot);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->haveWeapon);
    weapons->SelectWeapon(c.slot);
    Seconds(1.5f);
    ASSERT_EQ(weapons->currentWeapon, c.slot);
    ASSERT_TRUE(w->gameObject()->activeSelf());
    const float before = w->shootStartTime;
    const int rounds = w->doReload ? w->bulletsLeft : w->ammo;  // the magazine, or the whole supply
    const int fromPool = c.pool >= 0 ? ActiveInPool(c.pool) : 0;
    if (c.onRelease) {
        w->doReleaseFire = true;  // as the release of a drawn bow does
        engine.Step(5);
    } else {
        Click(0.3f);
    }
    EXPECT_GT(w->shootStartTime, before) << "it fired";
    if (w->meleeSwingDelay == 0.0f) {
        EXPECT_LT(w->doReload ? w->bulletsLeft : w->ammo, rounds) << "it spent a round";
    }
    if (c.pool >= 0) {
        EXPECT_GT(ActiveInPool(c.pool), fromPool);
    }
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Proving, WeaponSet,
    ::testing::Values(SetCase{"BackupPistol", 1, kShellPool}, SetCase{"Knife", 2, -1},
                      SetCase{"Pistol", 3, kShellPool}, SetCase{"Shotgun", 4, kShellPool},
                      SetCase{"SubmachineGun", 5, kShellPool}, SetCase{"Rifle", 6, kShellPool},
                      SetCase{"BurstRifle", 7, kShellPool}, SetCase{"SniperRifle", 8, kShellPool},
                      SetCase{"Bow", 9, 3, true}, SetCase{"Katana", 10, -1}, SetCase{"Bat", 11, -1},
                      SetCase{"Minigun", 15, kShellPool}, SetCase{"RocketLauncher", 16, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The number keys take slots 1 to 9 in hand and the wheel reaches the slots beyond them.
TEST_F(ProvingGround, NumberKeysAndWheelReachTheSet) {
    for (int slot = 1; slot <= 9; ++slot) {
        const KeyCode key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + slot - 1);
        Input::SetScriptedKey(key, true);
        engine.Step(2);
        Input::SetScriptedKey(key, false);
        Seconds(1.0f);
        EXPECT_EQ(weapons->currentWeapon, slot) << "key " << slot;
    }
    Input::SetScriptedKey(KeyCode::Alpha1, true);
    engine.Step(2);
    Input::SetScriptedKey(KeyCode::Alpha1, false);
    Seconds(1.0f);
    Input::SetScriptedAxis("Mouse ScrollWheel", -1.0f);
    engine.Step(2);
    Input::ClearScriptedAxis("Mouse ScrollWheel");
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 16) << "down from the backup wraps to the rocket launcher";
    Input::SetScriptedAxis("Mouse ScrollWheel", -1.0f);
    engine.Step(2);
    Input::ClearScriptedAxis("Mouse ScrollWheel");
    Seconds(1.0f);
    EXPECT_EQ(weapons->currentWeapon, 15) << "then the minigun";
}

}  // namespace

namespace {

// Beside the start a spawn point has laid out a rifle for the taking, and the camera set-up keeps the
// weapon drawn by the main camera with its own near plane.
TEST_F(ProvingGround, RangeHasARiflePickupAndOneCamera) {
    GameObject* spawnPoint = GameObject::Find("Rifle Spawn");
    ASSERT_NE(spawnPoint, nullptr);
    const WeaponSpawn* spawn = spawnPoint->GetComponent<WeaponSpawn>();
    ASSERT_NE(spawn, nullptr);
    ASSERT_TRUE(spawn->gunInstance);
    EXPECT_LT(
        Vector3::Distance(spawn->gunInstance->transform()->position(), spawnPoint->transform()->position()),
        1e-3f);
    const WeaponPickup* pickup = spawn->gunInstance->GetComponent<WeaponPickup>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->weaponNumber, 6);
    const ReconfigureTemplate* setup = GameObject::Find("Camera Setup")->GetComponent<ReconfigureTemplate>();
    EXPECT_TRUE(setup->OneCamState);
    const Camera* cam = GameObject::Find("Main Camera")->GetComponent<Camera>();
    EXPECT_EQ(cam->cullingMask.value, -1);
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.05f);
    EXPECT_EQ(weapons->transform()->localScale(), Vector3::one);
}

}  // namespace
