/*
 * Checks which weapons a stored loadout gives and what ammo and damage they end up with. The
 * parameterised fixture stores the keys, builds the weapons and the registry, and compares each
 * weapon with the expected result. A separate test leaves the registry's fields unset and checks
 * that they are filled from the player's weapon slots. In both, the stored codes must be in place
 * before the registry wakes, because it reads them only then.
 */
#include "game/menus/DinosaurCount.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

namespace Keys = StoreKeys;

// The registry's weapons, each starting unowned with 20 rounds and 10 damage.
const std::vector<std::pair<const char*, Ref<GameObject> DinosaurCount::*>> kWeapons = {
    {"Knife", &DinosaurCount::Knife},
    {"M1911", &DinosaurCount::M1911},
    {"Shotgun", &DinosaurCount::Shotgun},
    {"MP5", &DinosaurCount::MP5},
    {"AK47", &DinosaurCount::AK47},
    {"MP4", &DinosaurCount::MP4},
    {"Sniper", &DinosaurCount::Sniper},
    {"Katana", &DinosaurCount::Katana},
    {"Bow", &DinosaurCount::Bow},
    {"Shield", &DinosaurCount::Shield},
    {"FragGrenade", &DinosaurCount::FragGrenade},
    {"Baseball", &DinosaurCount::Baseball}};
// Non-zero starting values show that bonuses are added to the scene's numbers and do not replace
// them.
constexpr int kSceneAmmo = 20;
constexpr int kSceneDamage = 10;

// A stored loadout and what the scene's weapons hold once it is created.
struct LoadoutCase {
    const char* name;
    std::map<std::string, int> stored;
    std::string owned;  // the registry names of the owned weapons, in registry order, space separated
    // Weapons left out of this map are expected to keep the scene's 20 rounds and 10 damage, so a
    // bonus that lands on the wrong weapon fails the case.
    std::map<std::string, std::pair<int, int>> bonused;  // weapon -> (ammo, damage) after the bonuses
};

// GoogleTest finds this overload by argument-dependent look-up and prints the case's name in its
// messages.
void PrintTo(const LoadoutCase& c, std::ostream* os) {
    *os << c.name;
}

class Loadout : public ::testing::TestWithParam<LoadoutCase> {
  protected:
    void SetUp() override { KeyValueStore::Open(""); }
    // Builds the weapons, then the registry; the loadout is applied as the registry is created.
    void BuildScene() {
        GameObject* root = GameObject::Create("DinoCounter");
        // Kept inactive while the weapons are linked; otherwise Awake would run inside
        // AddComponent and find the fields empty.
        root->SetActive(false);
        registry = root->AddComponent<DinosaurCount>();
        for (const auto& [name, field] : kWeapons) {
            GameObject* weapon = GameObject::Create(name);
            auto* w = weapon->AddComponent<WeaponBehavior>();
            // Cleared so that ownership seen later can only come from the loadout.
            w->haveWeapon = false;
            w->ammo = kSceneAmmo;
            w->damage = kSceneDamage;
            registry->*field = weapon;
            behaviours[name] = w;
        }
        // Activation runs Awake, which applies the loadout to the weapons linked above.
        root->SetActive(true);
    }
    // Walks kWeapons and not the behaviours map, because the map sorts by name and the expected
    // strings follow the list's order.
    std::string Owned() const {
        std::string owned;
        for (const auto& [name, field] : kWeapons)
            if (behaviours.at(name)->haveWeapon) owned += (owned.empty() ? "" : " ") + std::string(name);
        return owned;
    }
    Engine engine;
    DinosaurCount* registry = nullptr;
    std::map<std::string, WeaponBehavior*> behaviours;
};

TEST_P(Loadout, OwnsTheChosenWeaponsWithTheirStoredBonuses) {
    const LoadoutCase& c = GetParam();
    for (const auto& [key, value] : c.stored) KeyValueStore::SetInt(key, value);
    // Set to 1 beforehand so that the final check proves the registry reset it to 0.
    KeyValueStore::SetInt(Keys::kEndLevel, 1);
    BuildScene();
    EXPECT_EQ(Owned(), c.owned);
    // Goes through all the weapons, owned or not, so an unchosen weapon that received a bonus is
    // caught too.
    for (const auto& [name, w] : behaviours) {
        auto it = c.bonused.find(name);
        const auto expected = it == c.bonused.end() ? std::pair{kSceneAmmo, kSceneDamage} : it->second;
        EXPECT_EQ(w->ammo, expected.first) << name;
        EXPECT_EQ(w->damage, expected.second) << name;
    }
    EXPECT_EQ(KeyValueStore::GetInt(Keys::kEndLevel), 0);
}

// All the values differ, so a weapon wired to another weapon's key, or with ammo and damage
// swapped, gives a wrong sum.
const std::map<std::string, int> kAllBonuses = {
    {"M1911Ammo", 1},         {"M1911Damage", 2},    {"ShotgunAmmoBonus", 3}, {"ShotgunDamage", 4},
    {"MP5AmmoBonus", 5},      {"MP5Damage", 6},      {"AK47AmmoBonus", 7},    {"AK47Damage", 8},
    {"M4AmmoBonus", 40},      {"M4Damage", 10},      {"SniperAmmoBonus", 11}, {"SniperDamage", 12},
    {"KnifeDamage", 13},      {"BowAmmo", 14},       {"BowDamage", 15},       {"KatanaDamage", 16},
    {"GrenadeAmmoBonus", 17}, {"GrenadeDamage", 18}, {"ShieldDamage", 19}};

// Takes the map by value, so the shared bonuses stay unchanged while each case gets its own codes.
std::map<std::string, int> With(std::map<std::string, int> keys, int weapon, int weapon2) {
    keys["Weapon"] = weapon;
    keys["Weapon2"] = weapon2;
    return keys;
}

// Expected pairs are the scene's values plus the stored bonuses: code 2 gives the M1911 20 + 1
// rounds and 10 + 2 damage, hence {21, 12}. The Knife has no ammo key and keeps 20 rounds while
// its damage becomes 10 + 13. In the last case "ShotgunAmmo" and "GrenadeAmmo" are not the bonus
// keys, so the 500 stored rounds must not show up.
INSTANTIATE_TEST_SUITE_P(
    LevelModes, Loadout,
    ::testing::Values(
        LoadoutCase{"FreshInstallOwnsEverythingWithoutBonuses",
                    With(kAllBonuses, 0, 0),
                    "Knife M1911 Shotgun MP5 AK47 MP4 Sniper Katana Bow Shield FragGrenade Baseball",
                    {}},
        LoadoutCase{"PistolAndKnife",
                    With(kAllBonuses, 2, 1),
                    "Knife M1911",
                    {{"M1911", {21, 12}}, {"Knife", {20, 23}}}},
        LoadoutCase{"ShotgunAndBow",
                    With(kAllBonuses, 3, 8),
                    "Shotgun Bow",
                    {{"Shotgun", {23, 14}}, {"Bow", {34, 25}}}},
        LoadoutCase{"SubmachineGunAndKatana",
                    With(kAllBonuses, 4, 9),
                    "MP5 Katana",
                    {{"MP5", {25, 16}}, {"Katana", {20, 26}}}},
        LoadoutCase{"RifleAndGrenades",
                    With(kAllBonuses, 5, 10),
                    "AK47 FragGrenade",
                    {{"AK47", {27, 18}}, {"FragGrenade", {37, 28}}}},
        LoadoutCase{
            "M4AndShield", With(kAllBonuses, 6, 13), "MP4 Shield", {{"MP4", {60, 20}}, {"Shield", {20, 29}}}},
        LoadoutCase{"SniperWithAllSecondaries",
                    With(kAllBonuses, 7, 0),
                    "Knife Sniper Katana Bow Shield FragGrenade Baseball",
                    {{"Sniper", {31, 22}}}},
        LoadoutCase{"AllFirearmsWithTheBow",
                    With(kAllBonuses, 0, 8),
                    "M1911 Shotgun MP5 AK47 MP4 Sniper Bow",
                    {{"Bow", {34, 25}}}},
        LoadoutCase{"UnknownCodesGiveNothing", With(kAllBonuses, 1, 11), "", {}},
        LoadoutCase{"CampaignRoundsAreNoLevelBonus",
                    {{"Weapon", 3}, {"Weapon2", 1}, {"ShotgunAmmo", 500}, {"GrenadeAmmo", 9}},
                    "Knife Shotgun",
                    {}}),
    [](const ::testing::TestParamInfo<LoadoutCase>& info) { return std::string(info.param.name); });

// Creates 17 slots, numbered 0 to 16, which is just enough for the highest slot the registry
// reads.
TEST(LoadoutFromWeaponRoot, UnsetWeaponsAreTakenFromThePlayersSlots) {
    KeyValueStore::Open("");
    Engine engine;
    KeyValueStore::SetInt(Keys::kWeapon, 7);
    KeyValueStore::SetInt(Keys::kWeapon2, 10);
    KeyValueStore::SetInt(Keys::kSniperAmmoBonus, 5);
    GameObject* root = GameObject::Create("Weapons");
    auto* slots = root->AddComponent<PlayerWeapons>();
    std::vector<WeaponBehavior*> behaviours;
    for (int i = 0; i < 17; ++i) {
        GameObject* weapon = GameObject::Create("Slot " + std::to_string(i));
        weapon->transform()->SetParent(root->transform(), false);
        auto* w = weapon->AddComponent<WeaponBehavior>();
        w->haveWeapon = false;
        w->ammo = 10;
        slots->weaponOrder.push_back(weapon);
        behaviours.push_back(w);
    }
    // The object is already active, so Awake runs during AddComponent; the slots and the stored
    // codes must exist by now.
    auto* registry = GameObject::Create("DinoCounter")->AddComponent<DinosaurCount>();
    EXPECT_EQ(registry->Sniper.get(), slots->weaponOrder[8].get());
    EXPECT_EQ(registry->FragGrenade.get(), slots->weaponOrder[12].get());
    EXPECT_EQ(registry->MP4.get(), slots->weaponOrder[7].get());
    EXPECT_TRUE(behaviours[8]->haveWeapon);
    // The slot's 10 rounds plus the stored bonus of 5.
    EXPECT_EQ(behaviours[8]->ammo, 15);
    EXPECT_TRUE(behaviours[12]->haveWeapon);
    // Slot 7 holds the MP4, which is linked but not chosen: primary code 7 means the Sniper in
    // slot 8.
    EXPECT_FALSE(behaviours[7]->haveWeapon);
}

}  // namespace
