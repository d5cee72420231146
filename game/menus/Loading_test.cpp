/*
 * Tests the loading scene in two ways: SceneFor as a bare table lookup, without engine or store,
 * and the whole path from a menu scene through "Loading" into the chosen map. The second part
 * writes its own small build list and scene files, loads "Menu" first so that the music object
 * exists, and then lets time run with Seconds.
 */
#include "game/menus/Loading.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/StoreKeys.h"
#include "game/menus/MenuTestScenes.h"
#include "game/menus/Music.h"

namespace {

struct ChoiceCase {
    int map;
    bool exitToMenu;
    const char* scene;  // empty: nothing is loaded
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << "Map" << c.map << (c.exitToMenu ? "Exit" : "Play");
}

class LoadingChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LoadingChoice, PicksTheMapOrTheMenuItBelongsTo) {
    EXPECT_EQ(Loading::SceneFor(GetParam().map, GetParam().exitToMenu), GetParam().scene);
}

// Covers both edges of the table: 8 is the last row, while 9 and -1 give an empty name. Maps 5 and
// 6 mark where the exit changes from "Menu" to "Menu2".
INSTANTIATE_TEST_SUITE_P(Table, LoadingChoice,
                         ::testing::Values(ChoiceCase{0, false, "House"}, ChoiceCase{0, true, "Menu"},
                                           ChoiceCase{1, false, "Office"},
                                           ChoiceCase{2, false, "Supermarket"},
                                           ChoiceCase{3, false, "Cafeteria"}, ChoiceCase{3, true, "Menu"},
                                           ChoiceCase{4, false, "Gallery"}, ChoiceCase{5, false, "urban"},
                                           ChoiceCase{5, true, "Menu"}, ChoiceCase{6, false, "bunker"},
                                           ChoiceCase{6, true, "Menu2"}, ChoiceCase{7, false, "cementery"},
                                           ChoiceCase{7, true, "Menu2"}, ChoiceCase{8, false, "space"},
                                           ChoiceCase{8, true, "Menu2"}, ChoiceCase{9, false, ""},
                                           ChoiceCase{9, true, ""}, ChoiceCase{-1, false, ""}),
                         [](const auto& info) {
                             // A minus sign is not allowed in a GoogleTest name, so -1 is spelled
                             // out.
                             const int map = info.param.map;
                             return "Map" + (map < 0 ? std::string("Negative") : std::to_string(map)) +
                                    (info.param.exitToMenu ? "Exit" : "Play");
                         });

// The real hand-over: a menu with the kept music leads into the loading scene, which silences the
// music and two seconds later brings in the scene that the stored keys choose.
class LoadingHandOver : public MenuTestScenes {
  protected:
    // Music::music is static and carries over between tests; it is cleared here and in TearDown so
    // that each test works with the object its own "Menu" scene brings.
    void SetUp() override {
        Music::music = nullptr;
        Write("build.json", R"({"scenes": ["Menu", "Loading", "Cafeteria", "Menu2"]})");
        Write("scenes/Menu.json", R"({"objects": [
            {"name": "music", "components": [{"type": "Music"}, {"type": "AudioSource", "fields": {"loop": true}}]}]})");
        Write("scenes/Loading.json",
              R"({"objects": [{"name": "Loader", "components": [{"type": "Loading"}]}]})");
        PlainScene("Cafeteria");
        StartEngine();
        Load("Menu");
    }
    void TearDown() override { Music::music = nullptr; }
    AudioSource* MusicSource() const { return Music::music->GetComponent<AudioSource>(); }
};

TEST_F(LoadingHandOver, SilencesTheMusicThenLoadsTheChosenMapAfterTwoSeconds) {
    KeyValueStore::SetInt(StoreKeys::kMap, 3);
    ASSERT_TRUE(MusicSource()->enabled());
    Load("Loading");
    engine_->Step(1);
    EXPECT_FALSE(MusicSource()->enabled());
    // 1.8 s falls short of the two-second pause and the further 0.4 s passes it, which brackets
    // the switch without depending on an exact frame.
    Seconds(1.8f);
    EXPECT_EQ(Active(), "Loading");
    Seconds(0.4f);
    EXPECT_EQ(Active(), "Cafeteria");
    EXPECT_NE(GameObject::Find("in Cafeteria"), nullptr);
}

TEST_F(LoadingHandOver, TimeFrozenHoldsTheLoadingScene) {
    KeyValueStore::SetInt(StoreKeys::kMap, 3);
    Load("Loading");
    // Five seconds of frames at scale 0 do not end the two-second pause; once the scale is 1
    // again, 2.2 s is enough.
    Time::SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_EQ(Active(), "Loading");
    Time::SetTimeScale(1.0f);
    Seconds(2.2f);
    EXPECT_EQ(Active(), "Cafeteria");
}

TEST_F(LoadingHandOver, AMapOutsideTheListStaysInTheLoadingScene) {
    // 9 is the first number past the table, so Begin loads nothing even after twice the pause.
    KeyValueStore::SetInt(StoreKeys::kMap, 9);
    Load("Loading");
    Seconds(4.0f);
    EXPECT_EQ(Active(), "Loading");
}

}  // namespace
