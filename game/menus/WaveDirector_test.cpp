/*
 * Checks the wave director on the level maps, on a small hand-built wave, and through a level
 * played to its end. Settings go into the key-value store before the scene or the director starts,
 * since the wave is sized from them. The engine is then stepped by hand, so waiting is counted in
 * simulated frames and not in real time. Progress is read from the wave manager: its countdown,
 * spawners, kill count and win panel. Tests that need a map are skipped when its content is not
 * found.
 */
#include "game/menus/WaveDirector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Input.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TouchInput.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/menus/DinosaurCount.h"
#include "game/menus/LevelMapTesting.h"
#include "game/menus/WaveManager.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/NPCSpawner.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/WeaponBehavior.h"

namespace {

namespace Keys = StoreKeys;

// Each level map as it ships, loaded headless with every enemy kind selected.
class LevelMap : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        // Input state is static and outlives a test's engine, so it is cleared before each map.
        Input::Reset();
        TouchInput::Reset();
        for (auto key : {Keys::kEasy, Keys::kRobot, Keys::kAlien}) KeyValueStore::SetInt(key, 1);
        KeyValueStore::SetInt(Keys::kLevel, 3);
        KeyValueStore::SetInt(Keys::kWeapon, 3);
        KeyValueStore::SetInt(Keys::kWeapon2, 10);
        scene = LevelMapTesting::ScenePath(GetParam());
        // A skip here keeps the test body from running, but TearDown still runs and closes the
        // store.
        if (scene.empty()) GTEST_SKIP() << "no content folder with the map " << GetParam();
    }
    void TearDown() override { KeyValueStore::Close(); }

    // Both points are first moved onto the navigation mesh, within 2 units, because a spawner or
    // player need not stand exactly on it. A path that stops short does not count: the status must
    // be complete as well as the call succeeding.
    static bool Walkable(const Vector3& from, const Vector3& to) {
        NavMeshHit a, b;
        if (!NavMesh::SamplePosition(from, a, 2.0f, NavMesh::AllAreas)) return false;
        if (!NavMesh::SamplePosition(to, b, 2.0f, NavMesh::AllAreas)) return false;
        NavMeshPath path;
        return NavMesh::CalculatePath(a.position, b.position, NavMesh::AllAreas, path) &&
               path.status() == NavMeshPathStatus::PathComplete;
    }

    Engine engine;
    // Lives in the fixture so that it is already recording when a test loads the scene.
    LogCapture capture;
    std::string scene;
};

TEST_P(LevelMap, LoadsWithAPlayerItsLoadoutSpawnersAndAWalkableFloor) {
    ASSERT_TRUE(LevelMapTesting::Load(engine, scene));
    // A few frames let the scene start and the director set up the wave, while the warm-up is
    // still running.
    engine.Step(5);
    GameObject* player = GameObject::Find("FPS Player");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->GetComponent<FPSPlayer>(), nullptr);
    GameObject* counter = GameObject::Find("DinoCounter");
    ASSERT_NE(counter, nullptr);
    auto* registry = counter->GetComponent<DinosaurCount>();
    // An assertion that stops the test, since the lines below go through these references.
    ASSERT_TRUE(registry && registry->Shotgun && registry->MP5 && registry->FragGrenade);
    EXPECT_TRUE(registry->Shotgun->GetComponent<WeaponBehavior>()->haveWeapon);
    EXPECT_FALSE(registry->MP5->GetComponent<WeaponBehavior>()->haveWeapon) << "only the chosen firearm";
    EXPECT_TRUE(registry->FragGrenade->GetComponent<WeaponBehavior>()->haveWeapon);

    GameObject* waves = GameObject::Find("WaveManager");
    ASSERT_NE(waves, nullptr);
    auto* manager = waves->GetComponent<WaveManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->NpcSpawners.empty());
    // The director never counts a wave with no enemies as cleared, so a total of zero would make
    // the level impossible to win.
    EXPECT_GT(manager->NpcsToSpawn, 0);
    ASSERT_TRUE(NavMesh::hasMesh());
    for (const Ref<NPCSpawner>& spawner : manager->NpcSpawners) {
        ASSERT_TRUE(spawner);
        EXPECT_TRUE(spawner->pauseSpawning) << "held for the warm-up";
        EXPECT_TRUE(Walkable(player->transform()->position(), spawner->transform()->position()))
            << spawner->gameObject()->name() << " cannot be reached from the player";
    }
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    // Repeats the check for each message so that a failure prints the text of the error and not
    // just a count.
    for (const LogMessage& m : capture.messages()) EXPECT_NE(m.severity, LogSeverity::Error) << m.text;
}

// The enemies a wave's spawners have out, their lives begun or not.
std::vector<AI*> EnemiesOut(const WaveManager& manager) {
    std::vector<AI*> out;
    for (const Ref<NPCSpawner>& spawner : manager.NpcSpawners)
        for (const Ref<AI>& ai : spawner->Npcs)
            if (ai) out.push_back(ai.get());
    return out;
}

// Follows one wave through three stages: nothing during the warm-up, at most one enemy per spawner
// just after the release, then a growing number within each spawner's limit. No enemy is shot, so
// the counts reflect spawning alone.
TEST_P(LevelMap, HoldsItsEnemiesThroughTheWarmUpThenBringsThemOutOneAtATimeInsideTheMap) {
    ASSERT_TRUE(LevelMapTesting::Load(engine, scene));
    engine.Step(2);
    auto* manager = GameObject::Find("WaveManager")->GetComponent<WaveManager>();
    auto* player = GameObject::Find("FPS Player")->GetComponent<FPSPlayer>();
    const int fps = static_cast<int>(engine.options().simulatedFps);
    // A shot during the warm-up asks for a spawn window; the warm-up still holds.
    player->activespawnerinit();
    // The request above opens the player's window, yet the director holds each spawner's limit at
    // the number alive, which is zero here, so three seconds must pass with nobody out.
    engine.Step(fps * 3);
    EXPECT_TRUE(EnemiesOut(*manager).empty()) << "an enemy came out during the warm-up";
    while (manager->countDown > 0.0f) engine.Step(1);
    EXPECT_TRUE(EnemiesOut(*manager).empty());

    // One window a second after the release: at most one enemy per spawner.
    engine.Step(fps * 3 / 2);
    const size_t first = EnemiesOut(*manager).size();
    // A spawner's wait starts at zero, so its first enemy is granted on the first released frame
    // and not after a full delay.
    EXPECT_GE(first, 1u);
    for (const Ref<NPCSpawner>& spawner : manager->NpcSpawners)
        EXPECT_LE(spawner->Npcs.size(), 1u)
            << spawner->gameObject()->name() << " brought out a crowd at once";

    engine.Step(fps * 10);
    const std::vector<AI*> later = EnemiesOut(*manager);
    // The alien levels let each spawner have one alien out at a time.
    const size_t mostEach = manager->alien ? 1u : 4u;
    // With a limit of one and nobody killed, an alien spawner has no room for a second enemy, so
    // growth can't be asked of those levels.
    if (!manager->alien) {
        EXPECT_GT(later.size(), first) << "the wave stopped after its first enemies";
    }
    for (const Ref<NPCSpawner>& spawner : manager->NpcSpawners) {
        EXPECT_GE(spawner->Npcs.size(), 1u) << spawner->gameObject()->name() << " brought no enemy out";
        EXPECT_LE(spawner->Npcs.size(), mostEach) << spawner->gameObject()->name();
    }
    for (AI* ai : later) {
        // Only x and z are compared with the bounds; height is left out.
        const Vector3 at = ai->transform()->position();
        EXPECT_LT(std::abs(at.x), 40.0f) << ai->gameObject()->name() << " is outside the map";
        EXPECT_LT(std::abs(at.z), 40.0f) << ai->gameObject()->name() << " is outside the map";
    }
}

INSTANTIATE_TEST_SUITE_P(LevelModes, LevelMap,
                         ::testing::Values("House", "Office", "Supermarket", "Cafeteria", "Gallery", "urban",
                                           "bunker", "cementery", "space"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest builds the test's name from this, so a map added to the
                             // list needs a unique name without spaces or punctuation.
                             return std::string(info.param);
                         });

// The glue alone: a wave of two spawners sized by the level's kill target.
class Director : public ::testing::Test {
  protected:
    void SetUp() override { KeyValueStore::Open(""); }
    // At 50 frames a second, Step(60) is 1.2 seconds, just past the one-second warm-up set below,
    // and Step(100) is two seconds.
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
};

TEST_F(Director, SizesTheWaveByTheLevelDropsSwitchedOffSpawnersAndWinsWhenAllAreDown) {
    KeyValueStore::SetInt(Keys::kLevel, 3);
    KeyValueStore::SetInt(Keys::kLevelUnlock, 3);
    GameObject* root = GameObject::Create("WaveManager");
    auto* manager = root->AddComponent<WaveManager>();
    manager->warmupTime = 1.0f;
    manager->win = GameObject::Create("win");
    // Hidden before the first step, so finding it active later shows that the final wave opened
    // it.
    manager->win->SetActive(false);
    std::vector<NPCSpawner*> spawners;
    for (int i = 0; i < 3; ++i) {
        spawners.push_back(GameObject::Create("Spawner")->AddComponent<NPCSpawner>());
        manager->NpcSpawners.push_back(spawners.back());
    }
    GameObject* off = GameObject::Create("Robots");
    // Only the parent is switched off. The spawner's own flag stays on, so the director has to
    // look at the whole hierarchy to drop it.
    spawners[1]->transform()->SetParent(off->transform(), false);
    off->SetActive(false);
    auto* director = root->AddComponent<WaveDirector>();
    director->manager = manager;
    engine.Step(2);
    ASSERT_EQ(manager->NpcSpawners.size(), 2u);
    // Level 3 asks for 3 * 5 = 15 enemies. Over the two spawners left that is 7 each with 1 over,
    // which goes to the first. Sizing before the drop would have dealt 5 to each of three and lost
    // the middle share.
    EXPECT_EQ(spawners[0]->NpcsToSpawn, 8);
    EXPECT_EQ(spawners[2]->NpcsToSpawn, 7);
    EXPECT_EQ(manager->NpcsToSpawn, 15);
    engine.Step(60);
    EXPECT_FALSE(spawners[0]->pauseSpawning);
    // Kills are written by hand, since these spawners bring nobody out. That also rules out the
    // director's other way to finish, every enemy spawned and down, so 14 must leave the wave open
    // and 15 must close it.
    manager->killedNpcs = 14;
    engine.Step(100);
    EXPECT_FALSE(manager->win->activeSelf());
    EXPECT_EQ(KeyValueStore::GetInt(Keys::kLevelUnlock), 3);
    manager->killedNpcs = 15;
    // The final wave runs as a routine, so it gets frames to open the panel and store the next
    // unlock, 4.
    engine.Step(100);
    EXPECT_TRUE(manager->win->activeSelf());
    EXPECT_EQ(KeyValueStore::GetInt(Keys::kLevelUnlock), 4);
}

// A whole level played through: every enemy the wave brings out is shot down as it comes.
TEST(LevelWave, KillingEveryEnemyOfTheWaveWinsTheLevelAndUnlocksTheNext) {
    Engine engine;
    LogCapture capture;
    KeyValueStore::Open("");
    for (auto key : {Keys::kEasy, Keys::kRobot, Keys::kAlien}) KeyValueStore::SetInt(key, 1);
    KeyValueStore::SetInt(Keys::kLevel, 1);
    KeyValueStore::SetInt(Keys::kLevelUnlock, 1);
    const std::string scene = LevelMapTesting::ScenePath("Supermarket");
    if (scene.empty()) GTEST_SKIP() << "no content folder with the map";
    ASSERT_TRUE(LevelMapTesting::Load(engine, scene));
    engine.Step(2);
    auto* manager = GameObject::Find("WaveManager")->GetComponent<WaveManager>();
    ASSERT_EQ(manager->NpcsToSpawn, 5) << "five enemies on level 1";
    const int fps = static_cast<int>(engine.options().simulatedFps);
    int kills = 0;
    // Stops as soon as the panel opens, with sixty simulated seconds as the limit so that a stuck
    // wave fails instead of hanging.
    for (int frame = 0; frame < fps * 60 && !manager->win->activeSelf(); ++frame) {
        engine.Step(1);
        for (AI* ai : EnemiesOut(*manager)) {
            auto* damage = ai->GetComponent<CharacterDamage>();
            // Shot once its life has begun, as a player at the far end of the map would.
            if (!ai->spawned || damage->hitPoints <= 0.0f) continue;
            // The damage must kill in a single hit, or the same enemy would be shot and counted
            // again on the next frame.
            damage->ApplyDamage(1e7f, Vector3(0, 0, 1), Vector3(), nullptr, true, false);
            ++kills;
        }
    }
    EXPECT_TRUE(manager->win->activeSelf()) << "the win panel never opened";
    EXPECT_EQ(kills, 5) << "the wave brought out more or fewer enemies than it holds";
    // The manager's own count has to agree with the test's. The panel alone would not show this,
    // because the director can also end a wave whose count fell short.
    EXPECT_EQ(manager->killedNpcs, 5);
    EXPECT_EQ(KeyValueStore::GetInt(Keys::kLevelUnlock), 2);
    KeyValueStore::Close();
}

// The enemies a wave brings out come for the player across the map.
TEST(LevelWave, TheEnemiesComeForThePlayer) {
    Engine engine;
    KeyValueStore::Open("");
    KeyValueStore::SetInt(Keys::kEasy, 1);
    KeyValueStore::SetInt(Keys::kLevel, 2);
    const std::string scene = LevelMapTesting::ScenePath("Cafeteria");
    if (scene.empty()) GTEST_SKIP() << "no content folder with the map";
    ASSERT_TRUE(LevelMapTesting::Load(engine, scene));
    engine.Step(2);
    auto* manager = GameObject::Find("WaveManager")->GetComponent<WaveManager>();
    Transform* player = GameObject::Find("FPS Player")->transform();
    while (manager->countDown > 0.0f) engine.Step(1);
    const int fps = static_cast<int>(engine.options().simulatedFps);
    // Three seconds past the release give the spawners time to bring enemies out before the
    // distances are taken.
    engine.Step(fps * 3);
    // Holds only the enemies out at this moment; later arrivals have no starting distance to
    // compare with.
    std::map<AI*, float> startDistance;
    for (AI* ai : EnemiesOut(*manager))
        startDistance[ai] = Vector3::Distance(ai->transform()->position(), player->position());
    // With nobody in the map the loop below would pass without checking anything.
    ASSERT_FALSE(startDistance.empty());
    engine.Step(fps * 8);
    for (const auto& [ai, from] : startDistance) {
        const float now = Vector3::Distance(ai->transform()->position(), player->position());
        // Distance is measured in a straight line, so walking around a wall counts only by how
        // much nearer the enemy ends up. From 30 units away, it must be closer than 25 after eight
        // seconds.
        EXPECT_LT(now, from - 5.0f) << ai->gameObject()->name() << " did not come closer";
    }
    KeyValueStore::Close();
}

}  // namespace
