#include "game/menus/WaveDirector.h"

#include <gtest/gtest.h>

#include <filesystem>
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
#include "game/menus/WaveManager.h"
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
        Input::Reset();
        TouchInput::Reset();
        for (auto key : {Keys::kEasy, Keys::kRobot, Keys::kAlien}) KeyValueStore::SetInt(key, 1);
        KeyValueStore::SetInt(Keys::kLevel, 3);
        KeyValueStore::SetInt(Keys::kWeapon, 3);
        KeyValueStore::SetInt(Keys::kWeapon2, 10);
        scene = Resources::ContentPath(std::string("scenes/") + GetParam() + ".json");
        if (!std::filesystem::exists(scene)) GTEST_SKIP() << "no content folder at " << scene;
        engine.GetModule<NavigationWorld>()->SetCacheEnabled(false);
    }
    void TearDown() override { KeyValueStore::Close(); }

    static bool Walkable(const Vector3& from, const Vector3& to) {
        NavMeshHit a, b;
        if (!NavMesh::SamplePosition(from, a, 2.0f, NavMesh::AllAreas)) return false;
        if (!NavMesh::SamplePosition(to, b, 2.0f, NavMesh::AllAreas)) return false;
        NavMeshPath path;
        return NavMesh::CalculatePath(a.position, b.position, NavMesh::AllAreas, path) &&
               path.status() == NavMeshPathStatus::PathComplete;
    }

    Engine engine;
    LogCapture capture;
    std::string scene;
};

TEST_P(LevelMap, LoadsWithAPlayerItsLoadoutSpawnersAndAWalkableFloor) {
    ASSERT_TRUE(SceneLoader::LoadSceneFile(scene));
    if (!NavigationWorld::current()->hasMesh()) NavigationWorld::current()->BakeFromScene();
    engine.Step(5);
    GameObject* player = GameObject::Find("FPS Player");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->GetComponent<FPSPlayer>(), nullptr);
    GameObject* counter = GameObject::Find("DinoCounter");
    ASSERT_NE(counter, nullptr);
    auto* registry = counter->GetComponent<DinosaurCount>();
    ASSERT_TRUE(registry && registry->Shotgun && registry->MP5 && registry->FragGrenade);
    EXPECT_TRUE(registry->Shotgun->GetComponent<WeaponBehavior>()->haveWeapon);
    EXPECT_FALSE(registry->MP5->GetComponent<WeaponBehavior>()->haveWeapon) << "only the chosen firearm";
    EXPECT_TRUE(registry->FragGrenade->GetComponent<WeaponBehavior>()->haveWeapon);

    GameObject* waves = GameObject::Find("WaveManager");
    ASSERT_NE(waves, nullptr);
    auto* manager = waves->GetComponent<WaveManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->NpcSpawners.empty());
    EXPECT_GT(manager->NpcsToSpawn, 0);
    ASSERT_TRUE(NavMesh::hasMesh());
    for (const Ref<NPCSpawner>& spawner : manager->NpcSpawners) {
        ASSERT_TRUE(spawner);
        EXPECT_TRUE(spawner->pauseSpawning) << "held for the warm-up";
        EXPECT_TRUE(Walkable(player->transform()->position(), spawner->transform()->position()))
            << spawner->gameObject()->name() << " cannot be reached from the player";
    }
    EXPECT_EQ(capture.Count(LogSeverity::Error), 0u);
    for (const LogMessage& m : capture.messages()) EXPECT_NE(m.severity, LogSeverity::Error) << m.text;
}

INSTANTIATE_TEST_SUITE_P(LevelModes, LevelMap,
                         ::testing::Values("House", "Office", "Supermarket", "Cafeteria", "Gallery", "urban",
                                           "bunker", "cementery", "space"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// The glue alone: a wave of two spawners sized by the level's kill target.
class Director : public ::testing::Test {
  protected:
    void SetUp() override { KeyValueStore::Open(""); }
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
};

TEST_F(Director, SizesTheWaveByTheLevelDropsSwitchedOffSpawnersAndWinsWhenAllAreDown) {
    KeyValueStore::SetInt(Keys::kLevel, 3);
    KeyValueStore::SetInt(Keys::kLevelUnlock, 3);
    GameObject* root = GameObject::Create("WaveManager");
    auto* manager = root->AddComponent<WaveManager>();
    manager->warmupTime = 1.0f;
    manager->win = GameObject::Create("win");
    manager->win->SetActive(false);
    std::vector<NPCSpawner*> spawners;
    for (int i = 0; i < 3; ++i) {
        spawners.push_back(GameObject::Create("Spawner")->AddComponent<NPCSpawner>());
        manager->NpcSpawners.push_back(spawners.back());
    }
    GameObject* off = GameObject::Create("Robots");
    spawners[1]->transform()->SetParent(off->transform(), false);
    off->SetActive(false);
    auto* director = root->AddComponent<WaveDirector>();
    director->manager = manager;
    engine.Step(2);
    ASSERT_EQ(manager->NpcSpawners.size(), 2u);
    EXPECT_EQ(spawners[0]->NpcsToSpawn, 8);
    EXPECT_EQ(spawners[2]->NpcsToSpawn, 7);
    EXPECT_EQ(manager->NpcsToSpawn, 15);
    engine.Step(60);
    EXPECT_FALSE(spawners[0]->pauseSpawning);
    manager->killedNpcs = 14;
    engine.Step(100);
    EXPECT_FALSE(manager->win->activeSelf());
    EXPECT_EQ(KeyValueStore::GetInt(Keys::kLevelUnlock), 3);
    manager->killedNpcs = 15;
    engine.Step(100);
    EXPECT_TRUE(manager->win->activeSelf());
    EXPECT_EQ(KeyValueStore::GetInt(Keys::kLevelUnlock), 4);
}

}  // namespace
