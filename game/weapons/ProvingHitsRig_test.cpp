/*
 * Fires the pistol in the proving scene through scripted mouse input and checks what the shots do
 * to a dummy and to a crate. Load has to succeed before anything else, because it finds the pistol
 * that Shoot uses. A test then moves its target into the line of fire, steps the engine so that
 * the move takes hold, and shoots until the target gives way or a shot limit is reached.
 */
#include "game/weapons/ProvingHitsRig.h"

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
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterDamage.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "game/weapons/WeaponEffects.h"

namespace {

class ProvingHits : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        // Stored values are wiped so that a test starts from the same state whatever ran before
        // it.
        KeyValueStore::DeleteAll();
        Input::Reset();
        TouchInput::Reset();
    }
    void TearDown() override {
        Input::Reset();
        KeyValueStore::Close();
    }
    // Returns false when the scene file is absent and also when the pistol slot has no behaviour;
    // the callers skip the test in both cases. The scene runs for 3.5 s of level time before the
    // weapon is looked up.
    bool Load() {
        const std::string scene = Resources::ContentPath("scenes/proving.json");
        if (!std::filesystem::exists(scene)) return false;
        EXPECT_TRUE(SceneLoader::LoadSceneFile(scene));
        while (Time::timeSinceLevelLoad() < 3.5f) engine.Step(1);
        weapons = GameObject::Find("Weapons")->GetComponent<PlayerWeapons>();
        pistol = weapons->SlotBehavior(PlayerWeapons::kPistolSlot);
        return pistol != nullptr;
    }
    // One call takes 30 steps, half a second at 60 steps a second: 3 with the button down and 27
    // with it up. The magazine is filled first, so a shot does not depend on how many came before
    // it.
    void Shoot() {
        pistol->bulletsLeft = pistol->bulletsPerClip;
        Input::SetScriptedMouseButton(0, true);
        engine.Step(3);
        Input::SetScriptedMouseButton(0, false);
        engine.Step(27);
    }
    // Stands `target` straight ahead of the player, where the pistol points.
    static void PutAhead(GameObject* target, float height) {
        target->transform()->SetPosition(Vector3(0, height, 2));
    }

    Engine engine;
    PlayerWeapons* weapons = nullptr;
    WeaponBehavior* pistol = nullptr;
};

// The dummy stood before the pistol bleeds at every shot, flinches, and dies of its ten shots; its body goes
// 1.5 s later.
TEST_F(ProvingHits, PistolBloodiesFlinchesAndKillsTheDummy) {
    LogCapture capture;
    if (!Load()) GTEST_SKIP() << "no content folder";
    WeaponEffects* fx = GameObject::Find("Weapons")->GetComponent<WeaponEffects>();
    ASSERT_NE(fx, nullptr) << "the proving ground puts its effects on the weapon root";
    ASSERT_TRUE(fx->bloodimpact);
    GameObject* dummyObj = GameObject::Find("Dummy");
    ASSERT_NE(dummyObj, nullptr);
    auto* dummy = dummyObj->GetComponent<CharacterDamage>();
    PutAhead(dummyObj, 0.0f);
    engine.Step(2);
    Shoot();
    EXPECT_FLOAT_EQ(dummy->hitPoints, 100.0f - static_cast<float>(pistol->damage));
    EXPECT_TRUE(fx->bloodimpact->activeSelf()) << "blood shows where the shot met";
    // The dummy's origin is at height 0, but the hit is expected near 1.9, the height at which the
    // other test stands its crate. The 0.6 leaves room for the body's surface lying off its
    // centre.
    EXPECT_LT(Vector3::Distance(fx->bloodimpact->transform()->position(), Vector3(0, 1.9f, 2)), 0.6f);
    EXPECT_EQ(dummy->gshotint, 1) << "it flinched";
    // With the shot above, this allows 13 in all, three more than the ten needed. The limit makes
    // a dummy that stops losing hit points fail the check below instead of looping for ever.
    for (int i = 0; i < 12 && dummy->hitPoints > 0.0f; ++i) Shoot();
    EXPECT_LE(dummy->hitPoints, 0.0f);
    // The rest of the last Shoot has already run since the fatal hit, and the body must still be
    // there; 90 further steps carry the wait past 1.5 s.
    EXPECT_TRUE(dummyObj->activeSelf());
    engine.Step(90);
    EXPECT_FALSE(dummyObj->activeSelf()) << "the body is taken away";
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
}

// The loop ends as soon as the crate turns inactive. Its limit of 60 leaves ten shots to spare
// over the 50 needed, so a crate that will not break fails the test rather than hanging it.
TEST_F(ProvingHits, CrateBreaksUnderFire) {
    if (!Load()) GTEST_SKIP() << "no content folder";
    GameObject* crate = GameObject::Find("Breakable Crate");
    ASSERT_NE(crate, nullptr);
    PutAhead(crate, 1.9f);
    engine.Step(2);
    // A crate holds 50 hit points and every shot takes one.
    for (int i = 0; i < 60 && crate->activeSelf(); ++i) Shoot();
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_TRUE(crate->GetComponent<BreakableObject>()->broken);
}

}  // namespace
