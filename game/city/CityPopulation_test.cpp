// The city's population as the game loads it: the spawn points stand round the player wherever the player
// goes, and a wanted player brings police out of them; the wanted stars fill and the kept taxi is chosen.
#include "game/city/CityPopulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/city/CitySceneTesting.h"
#include "game/npc/AI.h"
#include "game/npc/NPCSpawner.h"
#include "game/player/FPSPlayer.h"
#include "game/player/MovePlayerAndCamera.h"

namespace {

namespace fs = std::filesystem;

class CityPopulationScene : public CitySceneTest {
  protected:
    CityPopulationScene() : CitySceneTest(9) {}

    void SetUp() override {
        CitySceneTest::SetUp();
        // With no scene loaded hub stays null, so player is not touched here.
        if (!Loaded()) return;
        hub = player->GetComponent<FPSPlayer>();
    }
    void TearDown() override { KeyValueStore::Close(); }

    // Searches the whole world on each call, so the list reflects the objects present at that
    // moment.
    std::vector<NPCSpawner*> Spawners() const {
        std::vector<NPCSpawner*> out;
        for (GameObject* go : World::current().objects())
            for (NPCSpawner* s : go->GetComponents<NPCSpawner>()) out.push_back(s);
        return out;
    }

    FPSPlayer* hub = nullptr;
};

TEST_F(CityPopulationScene, SpawnPointsFollowThePlayer) {
    Seconds(0.5f);
    // About 144 away on the ground. A spawner left behind, at most about 41 from its old centre,
    // would still be over 100 from the player and fail the limit below.
    const Vector3 moved = player->transform()->position() + Vector3(120, 0, -80);
    player->transform()->SetPosition(moved);
    Seconds(0.1f);
    const std::vector<NPCSpawner*> spawners = Spawners();
    ASSERT_FALSE(spawners.empty());
    for (NPCSpawner* s : spawners) {
        const Vector3 offset = s->transform()->position() - player->transform()->position();
        // Height is left out. The farthest outbreak spawner stands about 40.7 away, from 30 across
        // and 27.5 along, so 60 leaves some room.
        EXPECT_LT(Vector3(offset.x, 0, offset.z).magnitude(), 60.0f) << s->gameObject()->name();
    }
}

TEST_F(CityPopulationScene, AWantedPlayerBringsPoliceRoundHim) {
    Seconds(0.5f);
    ASSERT_TRUE(hub->police);
    hub->Updatestars();
    Seconds(5.2f);  // the announcement, with its first star
    // With the first star these make five, and the expected 0.5 is a tenth for each.
    for (int i = 0; i < 4; ++i) hub->Updatestars();
    EXPECT_NEAR(hub->policefloat, 0.5f, 1e-5f);
    auto* stars = hub->policestar ? hub->policestar->GetComponent<Image>() : nullptr;
    ASSERT_TRUE(stars);
    EXPECT_NEAR(stars->fillAmount(), 0.5f, 1e-5f);
    hub->activespawnerinit();
    Seconds(1.5f);
    int officers = 0;
    for (NPCSpawner* s : Spawners())
        for (const Ref<AI>& ai : s->Npcs) {
            // Stops the test on an empty reference, which the next lines would otherwise follow.
            ASSERT_TRUE(ai);
            // Each character held by a spawner must be police, so an outbreak character appearing
            // here fails the test too.
            EXPECT_TRUE(ai->swat);
            const Vector3 offset = ai->transform()->position() - player->transform()->position();
            EXPECT_LT(Vector3(offset.x, 0, offset.z).magnitude(), 60.0f);
            ++officers;
        }
    // Two pistol-tier spawners at two each above 0.3, the machine-gun tier none below 0.6.
    EXPECT_EQ(officers, 4);
    // The player's own count must agree with the officers just found in the spawners.
    EXPECT_EQ(hub->policeman, 4);
    EXPECT_EQ(hub->predestianmax, 3);
}

TEST_F(CityPopulationScene, StandingOnTheCityGroundIsNoOffence) {
    Seconds(6.5f);  // past the mission's level gate, which opens 5 s after the start
    ASSERT_TRUE(hub->police);
    ASSERT_TRUE(hub->onthelevelbool);
    // The steps add up, since each starts from where the player then stands: first in place, then
    // 4 along x, then 4 more along z.
    for (const Vector3& step : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(0, 0, 4)}) {
        player->transform()->SetPosition(player->transform()->position() + step);
        Seconds(0.5f);
    }
    EXPECT_FLOAT_EQ(hub->policefloat, 0.0f);
    EXPECT_FALSE(hub->radiopolice);
}

TEST_F(CityPopulationScene, ThePlayerIsTakenHomeStandingASecondAfterTheStart) {
    ASSERT_TRUE(hub->moveplayer);
    // Checked first because movePos[0] is read next.
    ASSERT_FALSE(hub->moveplayer->movePos.empty());
    const Vector3 home = hub->moveplayer->movePos[0]->position();
    EXPECT_GT(home.magnitude(), 1.0f) << "the city puts the home point at the player's home";
    Seconds(0.5f);
    // Puts the player 30 away, far beyond the 0.5 allowed below, so only a move made by the game
    // can pass. The wait after it carries the clock from 0.5 to 1.5 seconds, past the move at one
    // second.
    player->transform()->SetPosition(home + Vector3(0, 1, 30));
    Seconds(1.0f);
    const Vector3 at = player->transform()->position();
    EXPECT_LT(Vector3(at.x - home.x, 0, at.z - home.z).magnitude(), 0.5f);
    // The player's position is expected 1 above the home point, which is what standing there
    // means.
    EXPECT_NEAR(at.y, home.y + 1.0f, 0.3f);
}

TEST_F(CityPopulationScene, OneTaxiIsKept) {
    Seconds(6.0f);
    EXPECT_TRUE(hub->taxiActivated);
}

}  // namespace
