/*
 * Checks how the menu components turn stored progress into what the player sees. Each test writes
 * keys into KeyValueStore, puts a Levels or Maps component on a new GameObject, wires its Ref
 * fields to plain objects and steps the engine, then reads activeSelf() of those objects. The
 * store is opened before the first key is written. Created objects start out active, so an overlay
 * that nothing touches counts as shown.
 */
#include "game/menus/Levels.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/menus/Maps.h"

namespace {

namespace Keys = StoreKeys;

// One level list: the stored map and unlock, and which of its ten overlays stay shown.
struct OverlayCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold nothing
    // but letters, digits or underscores.
    const char* name;
    int map;
    int levelUnlock;
    const char* shown;  // one character per slide: 'x' overlay shown, '.' hidden
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the bytes of the struct.
void PrintTo(const OverlayCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelOverlays : public ::testing::TestWithParam<OverlayCase> {
  protected:
    void SetUp() override { KeyValueStore::Open(""); }
    Engine engine;
};

TEST_P(LevelOverlays, HideExactlyThePlayableLevelsOfTheMap) {
    const OverlayCase& c = GetParam();
    KeyValueStore::SetInt(Keys::kMap, c.map);
    KeyValueStore::SetInt(Keys::kLevelUnlock, c.levelUnlock);
    auto* levels = GameObject::Create("Levels")->AddComponent<Levels>();
    // Pointers to the ten Ref fields in slide order let one loop wire them; overlays keeps the raw
    // objects so that the result can be read back in the same order.
    std::array<Ref<GameObject>*, 10> fields = {
        &levels->Button00, &levels->Button01, &levels->Button02, &levels->Button03, &levels->Button04,
        &levels->Button05, &levels->Button06, &levels->Button07, &levels->Button08, &levels->Button09};
    std::array<GameObject*, 10> overlays{};
    for (size_t i = 0; i < overlays.size(); ++i) *fields[i] = overlays[i] = GameObject::Create("lock");
    engine.Step(2);
    std::string shown;
    for (GameObject* o : overlays) shown += o->activeSelf() ? 'x' : '.';
    EXPECT_EQ(shown, c.shown);
}

// Levels are counted across the maps, so slide i of map m stands for level 10 * m + i + 1. Map 5
// with 59 therefore hides slides 0 to 8 (levels 51 to 59) and keeps level 60 covered, while map 1
// with 9 is still short of level 11. Map 7 is no ten-level map, so its overlays stay as they were.
INSTANTIATE_TEST_SUITE_P(FrontEnd, LevelOverlays,
                         ::testing::Values(OverlayCase{"FreshInstall", 0, 1, ".xxxxxxxxx"},
                                           OverlayCase{"SecondMapHalfWay", 1, 15, ".....xxxxx"},
                                           OverlayCase{"SecondMapNotReached", 1, 9, "xxxxxxxxxx"},
                                           OverlayCase{"FirstMapDone", 0, 15, ".........."},
                                           OverlayCase{"AllOpen", 5, 61, ".........."},
                                           OverlayCase{"LastMapAllButTheLast", 5, 59, ".........x"},
                                           OverlayCase{"AssaultMapTouchesNothing", 7, 61, "xxxxxxxxxx"}),
                         [](const ::testing::TestParamInfo<OverlayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(LevelOverlaysOnce, AHiddenOverlayIsNeverShownAgain) {
    KeyValueStore::Open("");
    Engine engine;
    KeyValueStore::SetInt(Keys::kMap, 0);
    KeyValueStore::SetInt(Keys::kLevelUnlock, 5);
    auto* levels = GameObject::Create("Levels")->AddComponent<Levels>();
    GameObject* overlay = GameObject::Create("lock");
    // Only this field is wired; the other nine stay empty, and Levels has to cope with that.
    // Button03 is level 4, which an unlock of 5 opens.
    levels->Button03 = overlay;
    engine.Step(1);
    ASSERT_FALSE(overlay->activeSelf());
    // Lowering the unlock below level 4 must not bring the overlay back.
    KeyValueStore::SetInt(Keys::kLevelUnlock, 1);
    engine.Step(2);
    EXPECT_FALSE(overlay->activeSelf());
}

// The map screen: the non-stop lock and the on/off marks of the four enemy selections.
class MapMarks : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        maps = GameObject::Create("Maps")->AddComponent<Maps>();
        for (Ref<GameObject>* field :
             {&maps->UnlockNonstopmode, &maps->Easycheck, &maps->Easycheck2, &maps->Easyrobotcheck,
              &maps->Easyrobotcheck2, &maps->Easygrannycheck, &maps->Easygrannycheck2, &maps->Easyaliencheck,
              &maps->Easyaliencheck2})
            *field = GameObject::Create("mark");
    }
    Engine engine;
    Maps* maps = nullptr;
};

TEST_F(MapMarks, NonStopOpensOnceTheLastLevelIsPlayable) {
    for (auto [unlocked, locked] : {std::pair{1, true}, {59, true}, {60, false}}) {
        // Maps::Update hides the lock but does not show it again, so each round has to put it back
        // first.
        maps->UnlockNonstopmode->SetActive(true);
        KeyValueStore::SetInt(Keys::kLevelUnlock, unlocked);
        engine.Step(1);
        EXPECT_EQ(maps->UnlockNonstopmode->activeSelf(), locked) << "LevelUnlock " << unlocked;
    }
    // 80 is above the cap, so one update writes 61 back into the store.
    KeyValueStore::SetInt(Keys::kLevelUnlock, 80);
    engine.Step(1);
    EXPECT_EQ(KeyValueStore::GetInt(Keys::kLevelUnlock), 61);
}

TEST_F(MapMarks, EachSelectionShowsItsOnMarkOnlyForAStoredOne) {
    // Robot 0 and Granny 5 both count as off, since only the value 1 selects.
    KeyValueStore::SetInt(Keys::kEasy, 1);
    KeyValueStore::SetInt(Keys::kRobot, 0);
    KeyValueStore::SetInt(Keys::kGranny, 5);
    KeyValueStore::SetInt(Keys::kAlien, 1);
    engine.Step(1);
    EXPECT_TRUE(maps->Easycheck->activeSelf());
    EXPECT_FALSE(maps->Easycheck2->activeSelf());
    EXPECT_FALSE(maps->Easyrobotcheck->activeSelf());
    EXPECT_TRUE(maps->Easyrobotcheck2->activeSelf());
    EXPECT_FALSE(maps->Easygrannycheck->activeSelf());
    EXPECT_TRUE(maps->Easygrannycheck2->activeSelf());
    EXPECT_TRUE(maps->Easyaliencheck->activeSelf());
    EXPECT_FALSE(maps->Easyaliencheck2->activeSelf());
    KeyValueStore::SetInt(Keys::kEasy, 0);
    engine.Step(1);
    EXPECT_FALSE(maps->Easycheck->activeSelf());
    EXPECT_TRUE(maps->Easycheck2->activeSelf());
}

}  // namespace
