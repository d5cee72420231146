/*
 * Runs CityPeriphery::Build on a small hand-made list of roots and checks the links and markers it
 * leaves. The fixture supplies a player, a mission director with one target, a car and a
 * character, and needs the content folder for the real prefabs. A separate test without the
 * fixture covers a scene that has no player, where no prefab is loaded and the folder is not
 * needed.
 */
#include "game/city/CityPeriphery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/services/LogCapture.h"
#include "game/campaign/Missions.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/npc/AI.h"
#include "game/player/DragRigidbody.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/MiniMap.h"
#include "game/player/MiniMapItem.h"
#include "game/player/VisibleBody.h"

namespace {

// Roots as the city leaves them: the player (switched off so only the periphery's set-up is seen),
// the director with a mission target, a parked car and a character.
class CityPeripheryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping here also skips the test body, so the tests never run against half-built roots.
        // The body prefab stands in for the whole content folder.
        if (!std::filesystem::exists(Resources::ContentPath("prefabs/ProvingPeripheryBody.json")))
            GTEST_SKIP() << "no content folder";
        GameObject* playerObj = GameObject::Create("FPS Player");
        playerObj->SetActive(false);
        playerObj->transform()->SetPosition(Vector3(100, 1.2f, 50));
        playerObj->AddComponent<FPSPlayer>();
        walker = playerObj->AddComponent<FPSRigidBodyWalker>();
        drag = playerObj->AddComponent<DragRigidbody>();
        roots.push_back(playerObj);
        GameObject* director = GameObject::Create("DinoCounter");
        director->SetActive(false);
        missions = director->AddComponent<Missions>();
        // A bare object with no car or AI component, so its marker can only come from the list of
        // mission targets.
        truck = GameObject::Create("truck");
        missions->truck = truck;
        roots.push_back(director);
        roots.push_back(truck);
        car = GameObject::Create("buggy");
        car->SetActive(false);
        car->AddComponent<VCXEnterExitCar>();
        roots.push_back(car);
        zombie = GameObject::Create("Zombie");
        zombie->SetActive(false);
        zombie->AddComponent<AI>();
        roots.push_back(zombie);
    }

    // Constructed with the fixture, before SetUp creates any object.
    Engine engine;
    std::vector<GameObject*> roots;
    FPSRigidBodyWalker* walker = nullptr;
    DragRigidbody* drag = nullptr;
    Missions* missions = nullptr;
    GameObject* truck = nullptr;
    GameObject* car = nullptr;
    GameObject* zombie = nullptr;
};

TEST_F(CityPeripheryTest, GivesThePlayerABodyAMinimapAndMarksWhatMatters) {
    const size_t before = roots.size();
    CityPeriphery().Build(roots, Vector3(100, 1.2f, 50));
    // Place adds each of its copies to the roots, so a count that is short means a prefab failed
    // to load.
    EXPECT_EQ(roots.size(), before + 3) << "body, yard and minimap";
    ASSERT_TRUE(walker->VisibleBody);
    EXPECT_NE(walker->VisibleBody->GetComponent<VisibleBody>(), nullptr);
    EXPECT_EQ(walker->VisibleBody->transform()->position(), Vector3(100, 1.2f, 50));
    // SetUp leaves the mask alone, so the 1 is the default layer that Build fills in for an empty
    // mask.
    EXPECT_EQ(drag->layersToDrag.value, 1) << "loose props can be carried";
    MiniMap* map = nullptr;
    // The map is found through the roots because Build returns nothing; its copy is among those
    // just added.
    for (GameObject* r : roots)
        if (MiniMap* m = r->GetComponentInChildren<MiniMap>(true)) map = m;
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_Target.get(), walker->gameObject());
    // One object for each route to a marker tried here: the mission list, the car search and the
    // character search.
    for (GameObject* marked : {truck, car, zombie}) {
        auto* item = marked->GetComponent<MiniMapItem>();
        ASSERT_NE(item, nullptr) << marked->name();
        EXPECT_TRUE(item->GraphicTemplate) << marked->name();
    }
    EXPECT_TRUE(truck->GetComponent<MiniMapItem>()->objective);
}

TEST_F(CityPeripheryTest, AnObjectWithItsOwnMarkerIsNotMarkedTwice) {
    // Added before Build runs, so Mark finds it on the zombie and leaves the object alone.
    zombie->AddComponent<MiniMapItem>();
    CityPeriphery().Build(roots, Vector3::zero);
    EXPECT_EQ(zombie->GetComponents<MiniMapItem>().size(), 1u);
}

TEST(CityPeripheryAlone, WithoutAPlayerItSaysSoAndAddsNothing) {
    Engine engine;
    LogCapture log;
    std::vector<GameObject*> roots{GameObject::Create("Ground")};
    CityPeriphery().Build(roots, Vector3::zero);
    // The count stays at 1 because the player is looked for before any prefab is placed.
    EXPECT_EQ(roots.size(), 1u);
    EXPECT_TRUE(log.Contains("City: no FPSPlayer in the scene; no body, minimap or yard"));
}

}  // namespace
