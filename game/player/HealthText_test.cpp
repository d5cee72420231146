/*
 * Checks the three lines of HealthText through a running Engine: label and value by language,
 * redraw on change, and the yellow low-stock counts. The fixture builds the named objects the
 * component searches for, then steps one frame so that Start and the first Update have run before
 * a test touches anything. Tests then change a field, the store or the grenade's ammo and read the
 * canvas texts back. Health changes need another engine step to appear, while count changes need a
 * call to update2.
 */
#include "game/player/HealthText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/menus/DinosaurCount.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

// The three canvas lines, the weapons registry with its grenade, and the health text itself.
class HealthTextFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        // Fixes the language so that the "Health" label does not depend on the machine running the
        // tests.
        Application::SetSystemLanguage(SystemLanguage::English);
    }
    // The language is set through a static call and outlives the fixture, so it is cleared here
    // before the next test.
    void TearDown() override { Application::ClearLanguageOverride(); }

    // The order matters: Start looks up the texts and DinoCounter by name and reads the stored
    // kits, so all of them must exist before the step at the end. That step leaves the health line
    // at its default value 0 and the kits line filled, while the grenade line waits for update2.
    HealthText* Make(int kits, int grenades) {
        KeyValueStore::SetInt("firstaid", kits);
        for (const char* name : {"lifehealthtext", "aidammo", "grenadeammotext"})
            GameObject::Create(name)->AddComponent<Text>();
        GameObject* grenade = GameObject::Create("FragGrenade");
        grenadeWeapon = grenade->AddComponent<WeaponBehavior>();
        grenadeWeapon->ammo = grenades;
        GameObject::Create("DinoCounter")->AddComponent<DinosaurCount>()->FragGrenade = grenade;
        health = GameObject::Create("HealthHud")->AddComponent<HealthText>();
        engine.Step(1);
        return health;
    }

    // Dereferences the lookup directly, so Make must have created the object first.
    static std::string Line(const char* name) { return GameObject::Find(name)->GetComponent<Text>()->text; }

    Engine engine;
    HealthText* health = nullptr;
    WeaponBehavior* grenadeWeapon = nullptr;
};

// One row of the health table: the inputs applied after Make and the full line expected from them.
struct HealthCase {
    const char* name;
    SystemLanguage language;
    float health;
    bool showNegativeHP;
    const char* expected;
};

// Makes googletest print the case name in failure messages instead of the raw bytes of the struct.
void PrintTo(const HealthCase& c, std::ostream* os) {
    *os << c.name;
}

class HealthLine : public HealthTextFixture, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthLine, ShowsTheLabelOfTheLanguageAndTheValue) {
    const HealthCase& c = GetParam();
    Make(5, 5);
    // Make has already drawn the line in English for health 0. The label is read again only on a
    // redraw, so each row needs a health other than 0 for its language and sign setting to show.
    Application::SetSystemLanguage(c.language);
    health->showNegativeHP = c.showNegativeHP;
    health->healthGui = c.health;
    engine.Step(1);
    EXPECT_EQ(Line("lifehealthtext"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    HeadsUp, HealthLine,
    ::testing::Values(
        HealthCase{"English", SystemLanguage::English, 57.0f, true, "Health : 57%"},
        HealthCase{"French", SystemLanguage::French, 57.0f, true, "Sant\u00e9 : 57%"},
        HealthCase{"Italian", SystemLanguage::Italian, 57.0f, true, "Salute : 57%"},
        HealthCase{"German", SystemLanguage::German, 57.0f, true, "Gesundheit : 57%"},
        HealthCase{"Spanish", SystemLanguage::Spanish, 57.0f, true, "Salud : 57%"},
        HealthCase{"Portuguese", SystemLanguage::Portuguese, 57.0f, true, "Sa\u00fade : 57%"},
        HealthCase{"Russian", SystemLanguage::Russian, 57.0f, true,
                   "\u0417\u0434\u043e\u0440\u043e\u0432\u044c\u0435 : 57%"},
        HealthCase{"SimplifiedChinese", SystemLanguage::ChineseSimplified, 57.0f, true, "\u5065\u5eb7 : 57%"},
        // Only simplified Chinese has its own text; the others keep English.
        HealthCase{"TraditionalChineseIsEnglish", SystemLanguage::ChineseTraditional, 57.0f, true,
                   "Health : 57%"},
        HealthCase{"JapaneseIsEnglish", SystemLanguage::Japanese, 57.0f, true, "Health : 57%"},
        HealthCase{"NegativeShown", SystemLanguage::English, -12.0f, true, "Health : -12%"},
        HealthCase{"NegativeAsZero", SystemLanguage::English, -12.0f, false, "Health : 0%"},
        HealthCase{"NegativeAsZeroFrench", SystemLanguage::French, -3.0f, false, "Sant\u00e9 : 0%"}),
    [](const auto& info) { return std::string(info.param.name); });

// Overwrites the text behind the component's back to detect a redraw: "stale" survives two frames
// at health 80, then 81 differs from the stored value and replaces it.
TEST_F(HealthTextFixture, RedrawsOnlyWhenTheValueOrTheWidthChanged) {
    Make(5, 5);
    health->healthGui = 80.0f;
    engine.Step(1);
    // A text written by someone else stays until health or the screen changes.
    GameObject::Find("lifehealthtext")->GetComponent<Text>()->text = "stale";
    engine.Step(2);
    EXPECT_EQ(Line("lifehealthtext"), "stale");
    health->healthGui = 81.0f;
    engine.Step(1);
    EXPECT_EQ(Line("lifehealthtext"), "Health : 81%");
}

// One stock count and its expected markup, used for the kits and the grenades alike.
struct CountCase {
    const char* name;
    int count;
    const char* expected;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class LowStockColour : public HealthTextFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LowStockColour, KitsAndGrenadesTurnYellowAtFourOrLess) {
    const CountCase& c = GetParam();
    // The kits line is checked straight after Start. The grenade weapon begins at 0 and gets its
    // count afterwards, which shows that update2 reads the current ammo rather than a number
    // remembered from Start.
    Make(c.count, 0);
    EXPECT_EQ(Line("aidammo"), c.expected);
    grenadeWeapon->ammo = c.count;
    health->update2();
    EXPECT_EQ(Line("grenadeammotext"), c.expected);
}

// Four and five sit on the two sides of the limit: 4 is still yellow, 5 is plain. 1200 also checks
// that no thousands separator is added.
INSTANTIATE_TEST_SUITE_P(HeadsUp, LowStockColour,
                         ::testing::Values(CountCase{"Five", 5, "5"},
                                           CountCase{"Four", 4, "<color=yellow>4</color>"},
                                           CountCase{"None", 0, "<color=yellow>0</color>"},
                                           CountCase{"Plenty", 1200, "1200"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The kits line starts as a plain 7. Writing 2 to the store changes nothing on screen by itself;
// the update2 call picks it up along with the grenades.
TEST_F(HealthTextFixture, Update2RefreshesTheKitsToo) {
    Make(7, 3);
    KeyValueStore::SetInt("firstaid", 2);
    health->update2();
    EXPECT_EQ(Line("aidammo"), "<color=yellow>2</color>");
    EXPECT_EQ(Line("grenadeammotext"), "<color=yellow>3</color>");
}

}  // namespace
