/*
 * Tests the supply boxes by handing them contacts built by hand. Touch makes an object with a
 * chosen name and calls the box's collision handler directly; the tests then step the engine to
 * follow the box's return, or read the player's life and ammunition to see its effect. SupplyField
 * holds the helpers for both the plain tests and the recharge cases. A box needs one engine step
 * after it is made, so that its Start has stored the place and scale before it is touched.
 */
#include "game/framework/combat/GenericReinforcementBox.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>

#include "engine/physics/Collision.h"
#include "game/framework/combat/AmmunitionBox.h"
#include "game/framework/combat/CombatTestField.h"
#include "game/framework/combat/MedicamentBox.h"
#include "game/framework/combat/MisilRecharger.h"
#include "game/framework/combat/WeaponRecharger_BasicGun.h"
#include "game/framework/combat/WeaponRecharger_Bazooka.h"
#include "game/framework/combat/WeaponRecharger_GrenadeLauncher.h"
#include "game/framework/combat/WeaponRecharger_MachineGun.h"
#include "game/framework/combat/WeaponRecharger_Rifle.h"
#include "game/framework/combat/WeaponRecharger_ShotGun.h"

namespace {

using AI = GenericMainCharacter::cAIType;
using Kind = GenericWeapon::WeaponType;

// Any load above 1 works, as long as a full refill stays distinct from the single round of the
// Missile case.
constexpr int kFullLoad = 10;

class SupplyField : protected CombatTestField {
  protected:
    template <class B>
    B* Box(const Vector3& at, const Vector3& scale = Vector3::one) {
        GameObject* go = GameObject::Create("Box");
        go->transform()->SetPosition(at);
        // Set before the first step, because the box's Start takes the scale it finds as the size
        // to return to.
        go->transform()->SetLocalScale(scale);
        go->AddComponent<BoxCollider>()->size = Vector3::one;
        // Without gravity the box stays where it was put, so its position can be compared exactly.
        go->AddComponent<Rigidbody>()->useGravity = false;
        return go->AddComponent<B>();
    }

    // The player's character, far from the boxes, with one empty weapon of every kind.
    MainCharacter* Player() {
        std::vector<WeaponSpec> weapons;
        for (Kind kind : {Kind::basicGun, Kind::shotgun, Kind::rifle, Kind::machinegun, Kind::bazooka,
                          Kind::grenadeLauncher})
            weapons.push_back(WeaponSpec{.type = kind, .ammunition = kFullLoad});
        MainCharacter* player = Soldier("Player", Vector3(0, 1, -50), AI::noAI, weapons);
        // Emptied after creation, so the rounds counted later can only have come from a box.
        for (const Ref<GenericWeapon>& w : player->weaponList) w->ActualBullets = 0;
        return player;
    }

    // The toucher is placed 300 below the boxes, so the engine finds no contact of its own and the
    // box sees only the one passed here. The name matters: the box decides by the name of the
    // object that carries the collider.
    static void Touch(GenericReinforcementBox* box, const char* name) {
        GameObject* toucher = GameObject::Create(name);
        toucher->transform()->SetPosition(Vector3(0, -300, 0));
        Collision contact;
        contact.gameObject = toucher;
        contact.transform = toucher->transform();
        contact.collider = toucher->AddComponent<SphereCollider>();
        box->OnCollisionEnter(contact);
    }

    // Rounds to the nearest frame, since a product just under a whole number would otherwise lose
    // one. At fifty frames a second, 3.9 s gives 195.
    static int Frames(float seconds) { return static_cast<int>(seconds * kFps + 0.5f); }
};

class SupplyBoxes : public ::testing::Test, protected SupplyField {};

TEST_F(SupplyBoxes, ATouchByAnythingButTheMainCharacterLeavesTheBoxInPlace) {
    auto* box = Box<AmmunitionBox>(Vector3(2, 0, 0));
    engine.Step(1);
    Touch(box, "Enemy");
    engine.Step(1);
    EXPECT_EQ(box->transform()->position(), Vector3(2, 0, 0));
    EXPECT_FALSE(box->haveToReappear);
}

TEST_F(SupplyBoxes, ATakenBoxComesBackAfterFourSecondsAtItsPlace) {
    auto* box = Box<AmmunitionBox>(Vector3(2, 0, 0));
    engine.Step(1);
    // Turned only after Start stored the rotation, so the return has a wrong heading to undo.
    box->transform()->SetLocalRotation(Quaternion::Euler(Vector3(0, 40, 0)));
    Touch(box, "MainCharacter");
    EXPECT_EQ(box->transform()->position(), GenericReinforcementBox::kTakenPosition);
    engine.Step(Frames(3.9f));
    EXPECT_EQ(box->transform()->position(), GenericReinforcementBox::kTakenPosition);
    // Brings the total to 4.1 s, so the return must fall between 3.9 s and here.
    engine.Step(Frames(0.2f));
    EXPECT_EQ(box->transform()->position(), Vector3(2, 0, 0));
    EXPECT_NEAR(box->transform()->forward().x, 0.0f, 1e-3f);  // turned back from its 40 degrees
}

TEST_F(SupplyBoxes, AReturningBoxPopsInFromSmallPastTwiceItsSizeToItsOwn) {
    auto* box = Box<AmmunitionBox>(Vector3(2, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
    engine.Step(1);
    EXPECT_NEAR(box->transform()->localScale().x, 0.5f, 1e-3f);
    Touch(box, "MainCharacter");
    engine.Step(Frames(3.9f));
    // Both starting values lie outside the scales expected here, so the first frame replaces them.
    float smallest = 10.0f;
    float largest = 0.0f;
    // The window opens at 3.9 s and lasts to 4.4 s, so it takes in the return at about 4 s and the
    // quarter second of pop-in, and ends with the curve at rest.
    for (int frame = 0; frame < Frames(0.5f); ++frame) {
        engine.Step(1);
        smallest = std::min(smallest, box->transform()->localScale().x);
        largest = std::max(largest, box->transform()->localScale().x);
    }
    // The curve passes 0.1, 1.0 and 0.5 for this box. Sampling once a frame can miss the extremes,
    // so the limits ask only for a clear dip and a clear overshoot.
    EXPECT_LT(smallest, 0.4f);
    EXPECT_GT(largest, 0.75f);
    EXPECT_NEAR(box->transform()->localScale().x, 0.5f, 1e-3f);
}

TEST_F(SupplyBoxes, TheFirstAidBoxRestoresLifeUpToTheCap) {
    MainCharacter* player = Player();
    auto* box = Box<MedicamentBox>(Vector3(2, 0, 0));
    engine.Step(1);
    // Leaves the player 40 short of the cap, so there is something to restore.
    player->SetLife(60.0f);
    Touch(box, "MainCharacter");
    EXPECT_FLOAT_EQ(player->GetLife(), 100.0f);
}

// Player is not called here: with nobody to heal, the box must still go through its cycle.
TEST_F(SupplyBoxes, ABoxWithoutAPlayerIsStillTaken) {
    auto* box = Box<MedicamentBox>(Vector3(2, 0, 0));
    engine.Step(1);
    Touch(box, "MainCharacter");
    EXPECT_TRUE(box->haveToReappear);
}

struct RechargeCase {
    const char* name;
    // Holds one instance of the Add template, since a box type cannot itself be stored as a value
    // in the case.
    std::function<GenericReinforcementBox*(GameObject*)> add;
    std::vector<Kind> refilled;
    int expected;  // rounds in each refilled weapon afterwards
};

void PrintTo(const RechargeCase& c, std::ostream* os) {
    *os << c.name;
}

class Rechargers : public ::testing::TestWithParam<RechargeCase>, protected SupplyField {};

TEST_P(Rechargers, RefillOnlyTheirOwnKindOfWeapon) {
    MainCharacter* player = Player();
    GameObject* go = GameObject::Create("Box");
    go->AddComponent<BoxCollider>();
    GenericReinforcementBox* box = GetParam().add(go);
    engine.Step(1);
    Touch(box, "MainCharacter");
    // Goes through the whole weapon list, so a box that also fills a foreign kind fails: those
    // weapons must still hold 0.
    for (const Ref<GenericWeapon>& w : player->weaponList) {
        const auto& kinds = GetParam().refilled;
        const bool refilled = std::find(kinds.begin(), kinds.end(), w->weaponType) != kinds.end();
        EXPECT_EQ(w->ActualBullets, refilled ? GetParam().expected : 0) << w->weaponName;
    }
}

template <class B>
GenericReinforcementBox* Add(GameObject* go) {
    return go->AddComponent<B>();
}

// The ammunition box fills all six kinds and the weapon rechargers one each. The Missile case also
// serves the bazooka but adds a single round to the empty weapon, hence 1 in place of the full
// load.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Rechargers,
    ::testing::Values(
        RechargeCase{"Ammunition",
                     Add<AmmunitionBox>,
                     {Kind::basicGun, Kind::shotgun, Kind::rifle, Kind::machinegun, Kind::bazooka,
                      Kind::grenadeLauncher},
                     kFullLoad},
        RechargeCase{"BasicGun", Add<WeaponRecharger_BasicGun>, {Kind::basicGun}, kFullLoad},
        RechargeCase{"ShotGun", Add<WeaponRecharger_ShotGun>, {Kind::shotgun}, kFullLoad},
        RechargeCase{"Rifle", Add<WeaponRecharger_Rifle>, {Kind::rifle}, kFullLoad},
        RechargeCase{"MachineGun", Add<WeaponRecharger_MachineGun>, {Kind::machinegun}, kFullLoad},
        RechargeCase{"Bazooka", Add<WeaponRecharger_Bazooka>, {Kind::bazooka}, kFullLoad},
        RechargeCase{
            "GrenadeLauncher", Add<WeaponRecharger_GrenadeLauncher>, {Kind::grenadeLauncher}, kFullLoad},
        RechargeCase{"Missile", Add<MisilRecharger>, {Kind::bazooka}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
