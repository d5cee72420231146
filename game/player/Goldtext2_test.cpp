/*
 * Checks the target-score line in two ways: a table feeds Goldtext2::Line directly for each mode,
 * and one test runs the component in an engine with values from the store. The table needs neither
 * engine nor store, because Line works from its arguments alone.
 */
#include "game/player/Goldtext2.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"

namespace {

struct LineCase {
    const char* name;
    // Numbers and flags stand in the order of Line's parameters.
    int gold, level, map;
    bool survival, assault, nonStop;
    const char* expected;
};

class CurrencyLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CurrencyLine, ShowsTheCurrencyAndWhereThePlayerIs) {
    const LineCase c = GetParam();
    // A missing line is turned into a marker that no built line can equal, so one comparison
    // serves both outcomes.
    EXPECT_EQ(
        Goldtext2::Line(c.gold, c.level, c.map, c.survival, c.assault, c.nonStop).value_or("<unchanged>"),
        c.expected);
}

// The two numbered days show the count within the map: 15 - 10 * 1 = 5 and 53 - 10 * 5 = 3. Level
// 61 is just past the last numbered day, so its map number plays no part. Level 20 on map 9 is a
// numbered day on a map without a name, which gives no line.
INSTANTIATE_TEST_SUITE_P(
    Goldtext2, CurrencyLine,
    ::testing::Values(
        LineCase{"SurvivalWave", 300, 4, 2, true, false, false, "Target Score: 300\n WAVE 4"},
        LineCase{"AssaultSecretBase", 1200, 3, 6, false, true, false,
                 "Target Score: 1200\n SECRET BASE SECTOR 3"},
        LineCase{"AssaultCemetery", 5, 2, 7, false, true, false, "Target Score: 5\n CEMENTERY SECTOR 2"},
        LineCase{"AssaultAlienShip", 5, 1, 8, false, true, false, "Target Score: 5\n ALIEN SHIP SECTOR 1"},
        LineCase{"AssaultElsewhereIsAWave", 5, 1, 2, false, true, false, "Target Score: 5\n WAVE 1"},
        LineCase{"NonStop", 90, 12, 1, false, false, true, "Target Score: 90\n DAY 12 NON STOP"},
        LineCase{"DayOnTheOffice", 0, 15, 1, false, false, false, "Target Score: 0\n DAY 5 OFFICE"},
        LineCase{"DayInTheCity", 0, 53, 5, false, false, false, "Target Score: 0\n DAY 3 CITY"},
        LineCase{"DaySixtyOneHasNoMapName", 0, 61, 3, false, false, false, "Target Score: 0\n DAY 61"},
        LineCase{"UnnamedMapLeavesTheText", 0, 20, 9, false, false, false, "<unchanged>"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(Goldtext2Frame, RebuildsFromTheStoreExceptInTheFreeMode) {
    Engine engine;
    KeyValueStore::Open("");
    // Removes values left by other tests, above all the mode flags, which would change the line.
    KeyValueStore::DeleteAll();
    GameObject* go = GameObject::Create("Currency line");
    GUIText* text = go->AddComponent<GUIText>();
    go->AddComponent<Goldtext2>();
    KeyValueStore::SetInt("Gold", 70);
    // The map is left unset and reads as 0, so the day is 2 - 10 * 0 = 2 on the first map.
    KeyValueStore::SetInt("Level", 2);
    engine.Step(1);
    EXPECT_EQ(text->text, "Target Score: 70\n DAY 2 HOUSE");
    KeyValueStore::SetInt("FREEMODE", 1);
    // Changed together with the mode, so the old 70 on screen after the step proves that Update
    // stopped early.
    KeyValueStore::SetInt("Gold", 80);
    engine.Step(1);
    EXPECT_EQ(text->text, "Target Score: 70\n DAY 2 HOUSE");
    KeyValueStore::Close();
}

}  // namespace
