// The campaign in the city scene as the game loads it: a mission starts with its radio text and
// heads-up line, its target stands at its start point, and it is won and lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/campaign/MissionTexts.h"
#include "game/campaign/Missions.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/FPSPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFps = 60;

class CityCampaign : public ::testing::Test {
  protected:
    // A campaign past its introduction, at running number `number` of type `type`.
    void Load(int type, int number) {
        // A failed ASSERT further down returns from this helper and not from the calling test;
        // player then stays null, which is why each test checks it before going on.
        if (!fs::exists(Resources::ContentPath("scenes/sandbox.json")))
            GTEST_SKIP() << "no content folder with the city scene";
        // The data path points into the temporary directory before the store is opened, and the
        // store is emptied so that no key of an earlier run reaches the scene.
        Application::SetPersistentDataPath((fs::temp_directory_path() / "deadcity-city-tests").string());
        KeyValueStore::Open("");
        KeyValueStore::DeleteAll();
        KeyValueStore::SetInt(StoreKeys::kMission, type);
        KeyValueStore::SetInt(StoreKeys::kRealMission, number);
        KeyValueStore::SetInt(StoreKeys::kInfested, number);
        KeyValueStore::SetInt(StoreKeys::kExtraNpc, 1);
        KeyValueStore::SetInt(StoreKeys::kMoney, 5500);
        KeyValueStore::SetInt(StoreKeys::kIntroSeen, 1);
        // The keys above have to be in the store before the load, because the scene starts its
        // mission from them.
        ASSERT_TRUE(SceneManager::LoadSceneNow("sandbox"));
        director = Object::FindObjectOfType<Missions>();
        ASSERT_NE(director, nullptr);
        player = director->fps.get();
    }
    void TearDown() override { KeyValueStore::Close(); }
    // The added half rounds to the nearest frame: 1.1 s is 66 steps even if the float product
    // falls just below 66.
    void Seconds(float s) { engine.Step(static_cast<int>(s * kFps + 0.5f)); }
    // Both indices count from zero and follow the child order in the scene.
    Transform* StartPoint(int group, int point) const {
        return player->missionienume->transform()->GetChild(group)->GetChild(point);
    }
    // Height is left out, so a target resting slightly above or below its point still matches; the
    // truck test checks height by itself with a wider tolerance.
    static float Horizontal(const Vector3& a, const Vector3& b) {
        return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
    }

    Engine engine{EngineOptions{.simulatedFps = 60.0f, .seed = 3}};
    Missions* director = nullptr;
    FPSPlayer* player = nullptr;
};

TEST_F(CityCampaign, TheTruckMissionStartsAtItsPointAndIsWonWhenTheTruckGoes) {
    Load(1, 6);
    ASSERT_NE(player, nullptr);
    Seconds(3.5f);
    GameObject* truck = director->truck.get();
    ASSERT_TRUE(truck->activeInHierarchy());
    EXPECT_LT(Horizontal(truck->transform()->position(), StartPoint(1, 1)->position()), 0.01f);
    EXPECT_NEAR(truck->transform()->position().y, StartPoint(1, 1)->position().y, 0.3f) << "on the sidewalk";
    EXPECT_EQ(director->hacktext->text, MissionTexts::Get(MissionTexts::Id::VaccineTruckRadio));
    Seconds(1.0f);
    EXPECT_NE(director->textmission->text.find("mission: 6"), std::string::npos)
        << director->textmission->text;
    EXPECT_EQ(player->truckobjective, 1);
    Seconds(2.0f);
    auto* target = truck->GetComponentInChildren<ExplosiveObject>();
    ASSERT_NE(target, nullptr);
    EXPECT_FLOAT_EQ(target->initialhitpoints, 410.0f);
    // Stands in for shooting away the 410 hit points: the open objective count drops from 1 to 0,
    // then the truck's own revival is started.
    --player->truckobjective;
    target->revivetruck();
    Seconds(1.1f);
    EXPECT_TRUE(director->win->activeSelf());
    // The win has already been written: type 1 became 2 and number 6 became 7.
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kMission), 2);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kRealMission), 7);
}

TEST_F(CityCampaign, TheGoldMissionIsLostWhenTheTruckIsWrecked) {
    Load(2, 7);
    ASSERT_NE(player, nullptr);
    Seconds(3.5f);
    GameObject* gold = director->flatbedgold.get();
    ASSERT_TRUE(gold->activeInHierarchy());
    EXPECT_LT(Horizontal(gold->transform()->position(), StartPoint(0, 1)->position()), 0.01f);
    Seconds(3.0f);
    auto* health = gold->GetComponent<ExplosiveObject>();
    // Damage equal to the initial hit points brings an undamaged truck to exactly zero.
    health->ApplyDamage(health->initialhitpoints);
    Seconds(1.1f);
    EXPECT_TRUE(director->lose2->activeSelf());
    // A loss leaves the running number at 7, so the same mission can be played again.
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kRealMission), 7);
}

}  // namespace
