/*
 * Checks a weapon from creation through firing to reloading. The fixture builds the object tree
 * while the root is inactive and then activates it, which runs the weapon's Awake on finished
 * children. The flash tests step a 50 frames per second clock, so each step is 0.02 s. The
 * ammunition test needs no steps, because those methods act at once.
 */
#include "game/framework/combat/GenericWeapon.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/combat/SoundPool.h"

namespace {

class WeaponRecord : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* root = GameObject::Create("AK");
        // Holds back Awake until the children and the clip are in place; otherwise it would find
        // no sound to pool.
        root->SetActive(false);
        Child(root, "Model");
        launchRenderer = Child(root, "LaunchZone")->AddComponent<MeshRenderer>();
        flashRenderer = Child(Child(root, "Muzzle"), "WeaponFlash")->AddComponent<MeshRenderer>();
        weapon = root->AddComponent<GenericWeapon>();
        weapon->shootSound = AudioClip::Create("akshot", 44100, 1, 44100);
        root->SetActive(true);
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }

    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    GenericWeapon* weapon = nullptr;
    MeshRenderer* launchRenderer = nullptr;
    MeshRenderer* flashRenderer = nullptr;
};

TEST_F(WeaponRecord, CreationFindsItsPartsHidesTheLaunchZoneAndMakesItsRing) {
    ASSERT_TRUE(weapon->Model);
    EXPECT_EQ(weapon->Model->name(), "Model");
    ASSERT_NE(weapon->LaunchZone(), nullptr);
    ASSERT_TRUE(weapon->WeaponFlash);
    EXPECT_EQ(weapon->WeaponFlash->gameObject()->name(), "WeaponFlash");  // found below a grandchild
    EXPECT_FALSE(launchRenderer->enabled());
    ASSERT_TRUE(weapon->shootSoundPool);
    EXPECT_EQ(weapon->shootSoundPool->audioSourceList.size(), 24u);
}

TEST_F(WeaponRecord, AShotFlashesForAFifthOfASecondAndSounds) {
    // Awake hides only the launch zone; the first Update, with flashTime at 0, puts the flash out.
    engine.Step(1);
    EXPECT_FALSE(flashRenderer->enabled());
    weapon->NewShoot(nullptr);
    EXPECT_TRUE(flashRenderer->enabled());
    EXPECT_TRUE(weapon->shootSoundPool->audioSourceList[0]->isPlaying());
    // Voice 0 took the shot and the ring moved on to 1.
    EXPECT_EQ(weapon->shootSoundPool->actualPoolIndex, 1);
    engine.Step(9);  // 0.18 s
    EXPECT_TRUE(flashRenderer->enabled());
    // Makes 0.24 s in all, past the 0.2 s flash with room for rounding and for the check that
    // comes before the countdown.
    engine.Step(3);
    EXPECT_FALSE(flashRenderer->enabled());
}

TEST_F(WeaponRecord, DisablingTheWeaponPutsTheFlashOut) {
    weapon->NewShoot(nullptr);
    // Leaves about 0.18 s of flash, so only the disabling can put it out.
    engine.Step(1);
    ASSERT_TRUE(flashRenderer->enabled());
    weapon->SetEnabled(false);
    // No step in between: the flash goes out within the call.
    EXPECT_FALSE(flashRenderer->enabled());
}

TEST_F(WeaponRecord, AmmunitionStaysWithinTheMagazine) {
    weapon->ActualBullets = 0;
    EXPECT_TRUE(weapon->GetWeNeedAmmo());
    // An empty magazine stays at 0 and does not go to -1.
    weapon->DecreaseActualWeaponActualBullets("body");
    EXPECT_EQ(weapon->ActualBullets, 0);
    weapon->ActualBullets = weapon->MaxBullets;
    // A full magazine takes no extra bullet.
    weapon->ReloadOne();
    EXPECT_EQ(weapon->ActualBullets, weapon->MaxBullets);
    weapon->ActualBullets = 3;
    weapon->Reload();
    EXPECT_EQ(weapon->ActualBullets, 30);
    EXPECT_FALSE(weapon->GetWeNeedAmmo());
}

}  // namespace
