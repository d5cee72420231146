/*
 * Builds the track button over an emptied store, presses it through SelectTrack and checks both
 * the objects shown and the number saved. The fixture's single engine step lets Start read the
 * stored value before a test looks at the result.
 */
#include "game/menus/SelectMus.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"

namespace {

class TrackButton : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        KeyValueStore::DeleteAll();
    }
    void TearDown() override { KeyValueStore::Close(); }
    // The number and the four objects must be in place before the step, because Start refreshes
    // the display just once.
    void Build(int stored) {
        KeyValueStore::SetInt(StoreKeys::kMusicTrack, stored);
        GameObject* go = GameObject::Create("Music button");
        button = go->AddComponent<SelectMus>();
        for (const char* name : {"track 1", "track 2", "track 3"})
            button->Tracks.push_back(GameObject::Create(name));
        button->noaudio = GameObject::Create("no audio");
        engine.Step(1);
    }
    // Which of the four objects is shown: "0", "1", "2" for a track, "off" for no audio, joined.
    std::string Shown() const {
        std::string shown;
        for (size_t i = 0; i < button->Tracks.size(); ++i)
            if (button->Tracks[i]->activeSelf()) shown += std::to_string(i);
        if (button->noaudio->activeSelf()) shown += "off";
        return shown;
    }
    Engine engine;
    SelectMus* button = nullptr;
};

TEST_F(TrackButton, EachPressMovesToTheNextTrackThenSilenceThenTheFirst) {
    Build(0);
    EXPECT_EQ(Shown(), "0");
    const char* expected[] = {"1", "2", "off", "0", "1"};
    for (const char* shown : expected) {
        button->SelectTrack();
        EXPECT_EQ(Shown(), shown);
    }
    // Five presses from 0 store 1, 2, 3, 0 and 1, silence being 3.
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMusicTrack), 1);
}

TEST_F(TrackButton, SilenceAtStartShowsNoAudio) {
    Build(3);
    EXPECT_EQ(Shown(), "off");
    button->SelectTrack();
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMusicTrack), 0);
    EXPECT_EQ(Shown(), "0");
}

// A value no button writes leaves the objects as the scene has them, and the next press starts over.
TEST_F(TrackButton, AStrayStoredValueChangesNothingUntilPressed) {
    Build(7);
    // 7 is above 3, so UpdateTrack returns early and all four objects keep the active state they
    // were created with. The press then makes 8, which wraps to 0.
    EXPECT_EQ(Shown(), "012off");
    button->SelectTrack();
    EXPECT_EQ(Shown(), "0");
}

}  // namespace
