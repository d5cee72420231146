// The city's pedestrians as the game loads them: they appear on the sidewalks near the player under the
// global cap, walk once the player has come near, scatter after a shot, and come back after a death.
#include "game/city/CityPedestrians.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "game/city/CitySceneTesting.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/player/FPSPlayer.h"

namespace {

namespace fs = std::filesystem;

class CityPedestriansScene : public CitySceneTest {
  protected:
    CityPedestriansScene() : CitySceneTest(5) {}

    void SetUp() override {
        CitySceneTest::SetUp();
        if (!Loaded()) return;
        fps = player->GetComponent<FPSPlayer>();
    }

    std::vector<PedestrianIndividual*> Live() {
        std::vector<PedestrianIndividual*> out;
        for (GameObject* go : World::current().objects())
            if (auto* p = go->GetComponent<PedestrianIndividual>();
                p && go->activeInHierarchy() && p->basePathPoint)
                out.push_back(p);
        return out;
    }

    FPSPlayer* fps = nullptr;
};

TEST_F(CityPedestriansScene, PedestriansAppearNearThePlayerAndWalkOnceItComesNear) {
    Seconds(6.0f);
    std::vector<PedestrianIndividual*> live = Live();
    ASSERT_FALSE(live.empty()) << "no pedestrian on the sidewalks near the player";
    EXPECT_LE(static_cast<int>(live.size()), fps->predestianmax);
    EXPECT_EQ(static_cast<int>(live.size()), fps->predestian);
    for (PedestrianIndividual* p : live)
        EXPECT_LT(Vector3::Distance(p->transform()->position(), player->transform()->position()), 60.0f);

    // The player walks up to the first one.
    PedestrianIndividual* walker = live.front();
    const Vector3 start = walker->transform()->position();
    player->transform()->SetPosition(start + Vector3(3, 0, 0));
    Seconds(1.0f);
    EXPECT_TRUE(walker->gorandom) << "the player's touch wakes the pedestrian";
    Seconds(15.0f);
    ASSERT_TRUE(walker->gameObject()->activeInHierarchy());
    EXPECT_TRUE(walker->agent->isOnNavMesh());
    EXPECT_GT(Vector3::Distance(walker->transform()->position(), start), 2.0f) << "it has walked";

    // Gunfire near the player: within one panic period it runs. (Beyond the player's activation zone
    // its agent is off and it only stands.)
    player->transform()->SetPosition(walker->transform()->position() + Vector3(3, 0, 0));
    Seconds(0.5f);
    ASSERT_TRUE(walker->agent->enabled());
    bool ran = false;
    for (int i = 0; i < 6 && !ran; ++i) {
        fps->shooted = true;
        Seconds(1.0f);
        ran = walker->state == GenericIndividual::cState::scared;
    }
    fps->shooted = false;
    EXPECT_TRUE(ran) << "a shot makes the pedestrian run";

    // Shot dead, it goes, and the sidewalks fill again. A player standing in an empty point keeps it empty,
    // so the player first walks over to the pedestrian nearest the dead one's point.
    IndividualPathPoint* home = walker->basePathPoint.get();
    ASSERT_NE(home, nullptr);
    walker->GoToDead();
    walker->deadtime();
    Seconds(2.0f);
    EXPECT_FALSE(walker->gameObject()->activeInHierarchy());
    PedestrianIndividual* neighbour = nullptr;
    for (PedestrianIndividual* p : Live())
        if (!neighbour ||
            Vector3::Distance(p->transform()->position(), home->transform()->position()) <
                Vector3::Distance(neighbour->transform()->position(), home->transform()->position()))
            neighbour = p;
    ASSERT_NE(neighbour, nullptr);
    player->transform()->SetPosition(neighbour->transform()->position() + Vector3(3, 0, 0));
    const int after = fps->predestian;
    Seconds(8.0f);
    EXPECT_GT(fps->predestian, after) << "pedestrians come back";
}

}  // namespace
