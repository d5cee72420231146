/*
 * Checks the reward arithmetic and the slot mapping directly, then drives whole payments by
 * activating pop-ups. The fixture builds just enough of a scene for Score to walk from the camera
 * to a weapon slot, and the tests read the outcome from the key-value store, the weapon's ammo and
 * the pop-up text. The store is emptied before each fixture test, so totals start from zero.
 */
#include "game/player/Score.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PopUpText.h"
#include "game/player/Scoreheadshot.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

constexpr int kSlots = 9;  // 0 empty hands … 3 pistol … 8 sniper rifle

// The main camera leads to the player and its weapon slots (kept switched off so only the pop-up runs),
// and the player names the score line.
class ScoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        KeyValueStore::DeleteAll();
        GameObject* holder = GameObject::Create("Player parts");
        holder->SetActive(false);
        player = holder->AddComponent<FPSPlayer>();
        weapons = holder->AddComponent<PlayerWeapons>();
        player->PlayerWeaponsComponent = weapons;
        // slots and weaponOrder are filled in step, so slots[i] is the weapon that slot i resolves
        // to.
        for (int i = 0; i < kSlots; ++i) {
            GameObject* w = GameObject::Create("Slot " + std::to_string(i));
            w->transform()->SetParent(holder->transform(), false);
            slots.push_back(w->AddComponent<WeaponBehavior>());
            weapons->weaponOrder.push_back(w);
        }
        // The name matters: the payment looks this object up by name to reach CameraControl.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition(Vector3(0, 2, -10));
        cam->AddComponent<Camera>();
        GameObject* controlHolder = GameObject::Create("Camera control");
        controlHolder->SetActive(false);
        cam->transform()->SetParent(nullptr);
        auto* control = cam->AddComponent<CameraControl>();
        // A disabled control is enough, because the payment only reads its link to the player.
        control->SetEnabled(false);
        control->FPSPlayerComponent = player;
        engine.Step(1);
    }
    void TearDown() override { KeyValueStore::Close(); }

    template <typename T>
    T* PopUp(int amount) {
        GameObject* go = GameObject::Create("Pop-up");
        // The object stays inactive while it is put together, because OnEnable pays at once and
        // would otherwise run before score is set. The caller activates it to trigger the payment.
        go->SetActive(false);
        go->AddComponent(*TypeRegistry::Find("TextMesh"));
        popup = go;
        T* p = go->AddComponent<T>();
        p->score = amount;
        return p;
    }

    Engine engine;
    FPSPlayer* player = nullptr;
    PlayerWeapons* weapons = nullptr;
    std::vector<WeaponBehavior*> slots;
    GameObject* popup = nullptr;
};

// One row of the cap table: reserve before, reward and weapon maximum, with the reserve expected
// after.
struct CapCase {
    const char* name;
    int ammo, reward, maxAmmo, expected;
};

class RewardCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(RewardCap, ReserveAfterAReward) {
    const CapCase c = GetParam();
    EXPECT_EQ(Score::RewardedAmmo(c.ammo, c.reward, c.maxAmmo), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Score, RewardCap,
                         ::testing::Values(CapCase{"NearTheTopReads999", 995, 10, 999, 999},
                                           CapCase{"BelowTheTopAddsUp", 985, 10, 999, 995},
                                           // a weapon with a small maximum never grows past it
                                           CapCase{"StopsAtTheWeaponsMaximum", 115, 10, 120, 120},
                                           CapCase{"AboveTheMaximumAlreadyIsNotTakenAway", 130, 10, 120, 130},
                                           CapCase{"LargeMaximumStillReads999", 995, 10, 5000, 999}),
                         [](const ::testing::TestParamInfo<CapCase>& info) { return info.param.name; });

TEST(ScoreSlots, TheMenusFirearmNumbersPickTheSlotOneHigher) {
    EXPECT_EQ(Score::SlotOfStoredWeapon(2), 3) << "pistol";
    EXPECT_EQ(Score::SlotOfStoredWeapon(7), 8) << "sniper rifle";
    // 0 and 12 lie outside the mapped range of 2 to 7 and come back unchanged.
    EXPECT_EQ(Score::SlotOfStoredWeapon(0), 0) << "all firearms: no particular one";
    EXPECT_EQ(Score::SlotOfStoredWeapon(12), 12);
}

TEST_F(ScoreFixture, APopUpShowsItsAmountAndPaysTheWeaponAndBothScores) {
    // Stored weapon 7 maps to slot 8. Slot 7 is checked as well, since it would be the one to grow
    // if the mapping were skipped.
    KeyValueStore::SetInt("Weapon", 7);
    KeyValueStore::SetInt("GoldLevel", 40);
    KeyValueStore::SetInt("Gold", 1200);
    slots[8]->ammo = 20;
    slots[7]->ammo = 20;
    Score* s = PopUp<Score>(10);
    s->gameObject()->SetActive(true);
    EXPECT_EQ(PopUpText::Get(popup), "+10");
    EXPECT_EQ(slots[8]->ammo, 30) << "the sniper rifle's reserve";
    EXPECT_EQ(slots[7]->ammo, 20) << "not the M4 next to it";
    EXPECT_EQ(KeyValueStore::GetInt("GoldLevel"), 50);
    EXPECT_EQ(KeyValueStore::GetInt("Gold"), 1210);
    // Both vectors have length 1, so a dot product of 1 means they point the same way.
    const Vector3 toCamera = (Vector3(0, 2, -10) - s->transform()->position()).normalized();
    EXPECT_NEAR(Vector3::Dot(s->transform()->forward(), toCamera), 1.0f, 1e-4f) << "faces the camera";
}

TEST_F(ScoreFixture, EveryActivationPaysAgain) {
    Score* s = PopUp<Score>(5);
    s->gameObject()->SetActive(true);
    // OnEnable runs on the change from inactive to active, hence the switch-off in between: 5 + 5
    // makes 10.
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_EQ(KeyValueStore::GetInt("GoldLevel"), 10);
    EXPECT_EQ(KeyValueStore::GetInt("Gold"), 10);
}

TEST_F(ScoreFixture, AHeadshotShowsTheWordOverTheAmount) {
    // Weapon 2 maps to slot 3, where 995 + 10 = 1005 is brought down to 999 by the payment code
    // shared with the plain pop-up.
    KeyValueStore::SetInt("Weapon", 2);
    slots[3]->ammo = 995;
    Scoreheadshot* s = PopUp<Scoreheadshot>(10);
    s->gameObject()->SetActive(true);
    EXPECT_EQ(PopUpText::Get(popup), "HEADSHOT \n +10");
    EXPECT_EQ(slots[3]->ammo, 999);
    EXPECT_EQ(KeyValueStore::GetInt("GoldLevel"), 10);
}

TEST_F(ScoreFixture, AWeaponOutsideTheSlotsStillPaysTheScores) {
    // 40 is not remapped and lies past the nine slots, so no weapon is found and only the totals
    // rise.
    KeyValueStore::SetInt("Weapon", 40);
    Score* s = PopUp<Score>(25);
    s->gameObject()->SetActive(true);
    EXPECT_EQ(KeyValueStore::GetInt("GoldLevel"), 25);
    EXPECT_EQ(KeyValueStore::GetInt("Gold"), 25);
}

}  // namespace
