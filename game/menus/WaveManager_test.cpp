/*
 * Drives WaveManager on a simulated engine at 50 frames per second and checks spawners, texts,
 * stored keys and the win panel at chosen times. Tests call Make, which builds the scene and steps
 * one frame so that Start runs; those about a wave then start StartWave or FinalWave by name. A
 * routine runs up to its first wait inside StartRoutine, so its setup can be checked before
 * another step. Keys that Start reads must be stored before Make.
 */
#include "game/menus/WaveManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/LogCapture.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUIText.h"
#include "game/StoreKeys.h"
#include "game/menus/WarmupText.h"
#include "game/npc/NPCSpawner.h"

namespace {

namespace Keys = StoreKeys;
constexpr float kFps = 50.0f;

// A level's wave manager with three spawners, two warm-up texts and a hidden win panel.
class Waves : public ::testing::Test {
  protected:
    void SetUp() override { KeyValueStore::Open(""); }

    // Spawner i gets a count of 4 + i and a delay of 1.5 + i, so an entry given to the wrong
    // spawner shows up. A tableEntries below 3 leaves the last spawners without an entry. The
    // limit of 6 differs from the alien cap of 1, which makes the cap visible.
    WaveManager* Make(bool withStartSound, int tableEntries = 3) {
        GameObject* root = GameObject::Create("WaveManager");
        manager = root->AddComponent<WaveManager>();
        manager->waveStartFx = withStartSound ? AudioClip::Create("wave_start", 88200, 1, 44100) : nullptr;
        MultiDimensionalInt first;
        for (int i = 0; i < 3; ++i) {
            auto* spawner = GameObject::Create("Spawner")->AddComponent<NPCSpawner>();
            spawner->maxActiveNpcs = 6;
            manager->NpcSpawners.push_back(spawner);
            spawners.push_back(spawner);
            if (i < tableEntries) {
                first.NpcCounts.push_back(4 + i);
                first.NpcDelay.push_back(1.5f + static_cast<float>(i));
            }
        }
        manager->waves.push_back(first);
        for (int i = 0; i < 2; ++i) {
            GameObject* textObject = GameObject::Create("Warmup");
            auto* text = textObject->AddComponent<WarmupText>();
            manager->WarmupText2.push_back(text);
            texts.push_back(text);
        }
        manager->WarmupGUIText1 = GameObject::Create("Get ready")->AddComponent<GUIText>();
        manager->WarmupGUIText2 = GameObject::Create("Here they come")->AddComponent<GUIText>();
        manager->win = GameObject::Create("win");
        manager->win->SetActive(false);
        engine.Step(1);
        return manager;
    }
    // Tells something only after StartWave has paused the spawners, since they are created
    // unpaused.
    bool AnyReleased() const {
        for (NPCSpawner* s : spawners)
            if (!s->pauseSpawning) return true;
        return false;
    }
    // Adding 0.5 rounds to the nearest frame: 29.8 seconds is 1490 frames even if the float
    // product lands just below.
    void RunSeconds(float seconds) { engine.Step(static_cast<int>(seconds * kFps + 0.5f)); }

    Engine engine{EngineOptions{.simulatedFps = kFps}};
    WaveManager* manager = nullptr;
    std::vector<NPCSpawner*> spawners;
    std::vector<WarmupText*> texts;
};

TEST_F(Waves, StartResetsTheLevelsKeysAndSetsTheKillTarget) {
    KeyValueStore::SetInt(Keys::kLevel, 7);
    // Non-zero values go in first, so the zeros checked below must come from Start.
    for (auto key : {Keys::kKid, Keys::kPage, Keys::kSlender, Keys::kEndLevel, Keys::kGoldLevel})
        KeyValueStore::SetInt(key, 3);
    Make(true);
    EXPECT_EQ(manager->killzombies, 35);
    for (auto key : {Keys::kKid, Keys::kPage, Keys::kSlender, Keys::kEndLevel, Keys::kGoldLevel})
        EXPECT_EQ(KeyValueStore::GetInt(key), 0) << key;
    ASSERT_TRUE(manager->asource);
    EXPECT_EQ(manager->asource->spatialBlend, 0.0f);
    EXPECT_TRUE(spawners[0]->pauseSpawning == false);  // nothing touched before a wave starts
    EXPECT_EQ(spawners[0]->NpcsToSpawn, 1000);
}

TEST_F(Waves, TheWaveTablePreparesEachSpawnerHeldUntilTheRelease) {
    Make(true);
    manager->StartRoutine("StartWave");
    EXPECT_EQ(manager->NpcsToSpawn, 4 + 5 + 6);
    EXPECT_EQ(manager->waveNumber, 1);
    for (size_t i = 0; i < spawners.size(); ++i) {
        EXPECT_EQ(spawners[i]->NpcsToSpawn, 4 + static_cast<int>(i));
        EXPECT_FLOAT_EQ(spawners[i]->spawnDelay, 1.5f + static_cast<float>(i));
        EXPECT_TRUE(spawners[i]->pauseSpawning);
        EXPECT_FALSE(spawners[i]->huntPlayer);
        EXPECT_FALSE(spawners[i]->unlimitedSpawning);
        EXPECT_EQ(spawners[i]->maxActiveNpcs, 6);
    }
}

// The release, with and without the start sound: a missing sound never holds the wave back.
class Release : public Waves, public ::testing::WithParamInterface<bool> {};

TEST_P(Release, ComesWhenTheWarmupRunsOutAndTheTextsFadeAfterward) {
    Make(GetParam());
    manager->StartRoutine("StartWave");
    // The 30 second warm-up has 0.2 seconds left here; the tolerance of 0.05 allows for a couple
    // of 0.02 second frames.
    RunSeconds(29.8f);
    EXPECT_FALSE(AnyReleased());
    EXPECT_FALSE(texts[0]->waveBegins);
    EXPECT_NEAR(texts[1]->warmupGui, 0.2f, 0.05f);
    RunSeconds(0.4f);
    EXPECT_TRUE(AnyReleased());
    EXPECT_TRUE(texts[0]->waveBegins && texts[1]->waveBegins);
    EXPECT_EQ(manager->asource->playingOneShots(), GetParam() ? 1 : 0);
    RunSeconds(2.4f);  // 32.6 s: still before the fade
    EXPECT_FLOAT_EQ(manager->tempColor.a, 1.0f);
    // The fade begins near 32.75 s and takes one second, so alpha is about 0.65 here.
    RunSeconds(0.5f);  // 33.1 s: fading
    EXPECT_LT(manager->tempColor.a, 1.0f);
    EXPECT_GT(manager->tempColor.a, 0.0f);
    EXPECT_FLOAT_EQ(manager->WarmupGUIText1->color.a, manager->tempColor.a);
    EXPECT_TRUE(texts[0]->gameObject()->activeSelf());
    // 34.3 s: past the end of the fade near 33.75 s, when FadeWarmup deactivates both texts.
    RunSeconds(1.2f);
    EXPECT_FALSE(texts[0]->gameObject()->activeSelf());
    EXPECT_FALSE(texts[1]->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(LevelModes, Release, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithStartSound" : "WithoutStartSound");
                         });

// The alien levels hold every spawner to one character when any other kind is selected too.
struct AlienCase {
    const char* name;
    bool alienLevel;
    const char* selectedKey;
    // The limit expected on each spawner after StartWave, out of the 6 it starts with.
    int maxActive;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const AlienCase& c, std::ostream* os) {
    *os << c.name;
}

class AlienCap : public Waves, public ::testing::WithParamInterface<AlienCase> {};

TEST_P(AlienCap, LimitsTheSpawnersOnlyOnAlienLevelsWithAnotherKindChosen) {
    const AlienCase& c = GetParam();
    if (*c.selectedKey) KeyValueStore::SetInt(c.selectedKey, 1);
    Make(true);
    // Can be set after Make because alien is read when StartWave prepares the spawners, not in
    // Start.
    manager->alien = c.alienLevel;
    manager->StartRoutine("StartWave");
    for (NPCSpawner* s : spawners) EXPECT_EQ(s->maxActiveNpcs, c.maxActive);
}

// Granny is not one of the four keys the cap looks at, so the limit stays at 6. On a plain level
// the alien flag ends the check before any key is read.
INSTANTIATE_TEST_SUITE_P(LevelModes, AlienCap,
                         ::testing::Values(AlienCase{"AlienWithEasy", true, "Easy", 1},
                                           AlienCase{"AlienWithSurvivalRobots", true, "Robot1", 1},
                                           AlienCase{"AlienWithGrannyOnly", true, "Granny", 6},
                                           AlienCase{"AlienAlone", true, "", 6},
                                           AlienCase{"PlainLevelWithEasy", false, "Easy", 6}),
                         [](const ::testing::TestParamInfo<AlienCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Waves, ASpawnerTheTableDoesNotReachSpawnsNothingAndIsReported) {
    // Must exist before StartWave, which logs the warning while it prepares the spawners.
    LogCapture log;
    Make(true, 2);
    manager->StartRoutine("StartWave");
    EXPECT_EQ(spawners[2]->NpcsToSpawn, 0);
    EXPECT_EQ(manager->NpcsToSpawn, 4 + 5);
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "spawner 2"));
    // The gap in the table does not stop the release, which still comes after 30 seconds.
    RunSeconds(30.2f);
    EXPECT_FALSE(spawners[0]->pauseSpawning);
}

TEST_F(Waves, AManagerWithoutWarmupTextsStillReleasesItsWave) {
    Make(false);
    // The single WarmupText is unset too, so the manager finds no texts and its loops over them do
    // nothing.
    manager->WarmupText2.clear();
    manager->warmupTime = 2.0f;
    manager->StartRoutine("StartWave");
    // Release comes near 2 s, and the fade runs from about 4.75 s to 5.75 s, so 6 seconds also
    // take FadeWarmup through to its end without texts.
    RunSeconds(6.0f);
    EXPECT_FALSE(spawners[1]->pauseSpawning);
}

// Winning: which level opens next.
struct WinCase {
    const char* name;
    int level;
    int unlockedBefore;
    int unlockedAfter;
};

void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.name;
}

class FinalWave : public Waves, public ::testing::WithParamInterface<WinCase> {};

TEST_P(FinalWave, OpensTheNextLevelOnlyForTheNewestAndShowsTheWinPanel) {
    const WinCase& c = GetParam();
    KeyValueStore::SetInt(Keys::kLevel, c.level);
    KeyValueStore::SetInt(Keys::kLevelUnlock, c.unlockedBefore);
    Make(true);
    manager->waveEndFx = AudioClip::Create("wave_end", 441, 1, 44100);
    manager->StartRoutine("FinalWave");
    EXPECT_EQ(KeyValueStore::GetInt(Keys::kLevelUnlock), c.unlockedAfter);
    EXPECT_EQ(KeyValueStore::GetInt(Keys::kEndLevel), 1);
    EXPECT_TRUE(texts[0]->waveComplete && texts[1]->waveComplete);
    EXPECT_FALSE(texts[0]->enabled());
    EXPECT_TRUE(manager->fxPlayed2);
    RunSeconds(0.2f);
    EXPECT_TRUE(texts[0]->enabled());
    // Waits of 0.1 and 1.5 seconds put the panel at about 1.6 s, between the two checks.
    RunSeconds(1.3f);  // 1.5 s
    EXPECT_FALSE(manager->win->activeSelf());
    RunSeconds(0.2f);  // 1.7 s
    EXPECT_TRUE(manager->win->activeSelf());
}

// A level opens only if unlocked < level + 1: 7 < 8 raises 7 to 8, while 8 < 4 fails and leaves 8.
// Level 60 gives 61, as FinalWave applies no upper bound.
INSTANTIATE_TEST_SUITE_P(LevelModes, FinalWave,
                         ::testing::Values(WinCase{"NewestLevel", 7, 7, 8}, WinCase{"OlderLevel", 3, 8, 8},
                                           WinCase{"LastLevel", 60, 60, 61}, WinCase{"FirstLevel", 1, 1, 2}),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
