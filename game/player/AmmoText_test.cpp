/*
 * Checks the ammunition, weapon and grenade texts by changing the component's public fields,
 * stepping the engine and reading the text objects back. Make builds the named objects the
 * component looks up and runs one frame, so Start and a first draw are already done when a test
 * begins its changes. Writing "stale" into a text reveals whether a later frame redrew it.
 */
#include "game/player/AmmoText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "engine/ui/Text.h"
#include "game/menus/DinosaurCount.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

class AmmoTextFixture : public ::testing::Test {
  protected:
    // The text objects, grenade and counter must exist before the step, because Start looks them
    // up by name and does not search again. The default of 9 grenades matters only to tests that
    // read the grenade text.
    AmmoText* Make(int grenades = 9) {
        for (const char* name : {"ammotextcomponent", "grenadeammotext", "selectweapontext"})
            GameObject::Create(name)->AddComponent<Text>();
        GameObject* grenade = GameObject::Create("FragGrenade");
        grenadeWeapon = grenade->AddComponent<WeaponBehavior>();
        grenadeWeapon->ammo = grenades;
        GameObject::Create("DinoCounter")->AddComponent<DinosaurCount>()->FragGrenade = grenade;
        ammo = GameObject::Create("AmmoHud")->AddComponent<AmmoText>();
        engine.Step(1);
        return ammo;
    }

    static std::string Line(const char* name) { return GameObject::Find(name)->GetComponent<Text>()->text; }

    Engine engine;
    AmmoText* ammo = nullptr;
    WeaponBehavior* grenadeWeapon = nullptr;
};

struct AmmoCase {
    const char* name;
    int magazine;
    int reserve;
    bool showMags;
    bool pistol;
    const char* expected;
};

void PrintTo(const AmmoCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the shared fixture with the case table, so each row runs in its own engine.
class AmmoLine : public AmmoTextFixture, public ::testing::WithParamInterface<AmmoCase> {};

TEST_P(AmmoLine, ShowsTheFormOfTheWeapon) {
    const AmmoCase& c = GetParam();
    Make();
    ammo->ammoGui = c.magazine;
    ammo->ammoGui2 = c.reserve;
    ammo->showMags = c.showMags;
    ammo->pistol = c.pistol;
    engine.Step(1);
    EXPECT_EQ(Line("ammotextcomponent"), c.expected);
}

// The rows cover both sides of the limit and the order of the forms. 12 + 30 = 42 is low, so the
// whole "12/30" turns yellow, while 3 + 4 = 7 is low too but stays plain because the pistol form
// replaces the coloured line.
INSTANTIATE_TEST_SUITE_P(
    HeadsUp, AmmoLine,
    ::testing::Values(AmmoCase{"ReserveOnly", 30, 90, false, false, "Ammo : 90"},
                      // The sum counts, not the reserve alone: 30 + 19 is below 50.
                      AmmoCase{"ReserveOnlyLow", 30, 19, false, false, "Ammo : <color=yellow>19</color>"},
                      AmmoCase{"ReserveOnlyAtFifty", 30, 20, false, false, "Ammo : 20"},
                      AmmoCase{"MagazinesLow", 12, 30, true, false, "Ammo : <color=yellow>12/30</color>"},
                      AmmoCase{"Magazines", 30, 90, true, false, "Ammo : 30/90"},
                      AmmoCase{"Pistol", 30, 90, true, true, "Ammo : 30/--"},
                      AmmoCase{"PistolLowStaysPlain", 3, 4, true, true, "Ammo : 3/--"},
                      // The pistol form needs the magazine form.
                      AmmoCase{"PistolWithoutMags", 30, 90, false, true, "Ammo : 90"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AmmoTextFixture, NamesTheWeaponBySlotAndKeepsTheNameForOtherSlots) {
    Make();
    ammo->weaponselect = 7;
    engine.Step(1);
    EXPECT_EQ(Line("selectweapontext"), "M4 Carbine");
    // Slot 10 has no name, so the text stays and the remembered slot remains 7.
    ammo->weaponselect = 10;
    engine.Step(1);
    EXPECT_EQ(Line("selectweapontext"), "M4 Carbine");
    // Slots without a name redraw the ammunition line every frame.
    GameObject::Find("ammotextcomponent")->GetComponent<Text>()->text = "stale";
    engine.Step(1);
    // Both counts are still 0, and 0 + 0 is below 50, hence the yellow.
    EXPECT_EQ(Line("ammotextcomponent"), "Ammo : <color=yellow>0</color>");
}

TEST_F(AmmoTextFixture, RedrawsOnlyOnChangeForANamedSlot) {
    Make();
    ammo->weaponselect = 5;
    ammo->ammoGui2 = 100;
    engine.Step(1);
    GameObject::Find("ammotextcomponent")->GetComponent<Text>()->text = "stale";
    // Counts, width and slot all match the last draw, so Update returns early and the planted text
    // survives.
    engine.Step(2);
    EXPECT_EQ(Line("ammotextcomponent"), "stale");
    // One changed count is enough for a redraw; 0 + 99 is not low, so the line is plain.
    ammo->ammoGui2 = 99;
    engine.Step(1);
    EXPECT_EQ(Line("ammotextcomponent"), "Ammo : 99");
}

// The ammunition line and the weapon names have no translations: every language shows them in English.
TEST_F(AmmoTextFixture, StaysEnglishInEveryLanguage) {
    for (SystemLanguage language : {SystemLanguage::French, SystemLanguage::Russian,
                                    SystemLanguage::ChineseSimplified, SystemLanguage::Japanese}) {
        Application::SetSystemLanguage(language);
        Make();
        ammo->ammoGui2 = 90;
        ammo->ammoGui = 30;
        ammo->weaponselect = 4;
        engine.Step(1);
        EXPECT_EQ(Line("ammotextcomponent"), "Ammo : 90");
        EXPECT_EQ(Line("selectweapontext"), "Shotgun");
        // Make creates objects with the same names on the next pass, so the old ones must be gone
        // at once; otherwise a lookup by name could return a text from the previous language.
        for (const char* name : {"ammotextcomponent", "grenadeammotext", "selectweapontext", "FragGrenade",
                                 "DinoCounter", "AmmoHud"})
            Object::DestroyImmediate(GameObject::Find(name));
    }
    // The language is set through static calls, not on the fixture, so it is put back here for the
    // tests that follow.
    Application::ClearLanguageOverride();
}

TEST_F(AmmoTextFixture, GrenadeCountAtStartAndOnTheGrenadeSlot) {
    Make(4);
    // Start alone has drawn this. With the check below it fixes the colour limit: 4 is yellow, 5
    // is plain.
    EXPECT_EQ(Line("grenadeammotext"), "<color=yellow>4</color>");
    grenadeWeapon->ammo = 5;
    // The slot change triggers the redraw; the new grenade count alone would leave the old number
    // showing.
    ammo->weaponselect = 12;
    engine.Step(1);
    EXPECT_EQ(Line("selectweapontext"), "Grenade");
    EXPECT_EQ(Line("grenadeammotext"), "5");
}

}  // namespace
