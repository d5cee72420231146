/*
 * Checks the kid's triggers, its random placement and the enemy's placement in small built scenes,
 * then plays the whole escape through in the House map. The KidScene fixture supplies a trigger
 * zone at the origin and a tagged visitor that starts 20 units away; WalkIn puts the visitor into
 * the zone, so that the component under test reacts to a physics event and not to a direct call.
 */
#include "game/menus/kidscape.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/menus/BrianPosition.h"
#include "game/menus/LevelMapTesting.h"
#include "game/menus/kidinfo.h"
#include "game/menus/kidposition.h"
#include "game/npc/AI.h"
#include "game/npc/LocationDamage.h"

namespace {

constexpr float kFps = 50.0f;

// A trigger at the origin and a kinematic body that is moved into it.
class KidScene : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        // A fixed state makes the random draws the same on each run.
        Random::InitState(4);
    }
    GameObject* Trigger() {
        GameObject* zone = GameObject::Create("Zone");
        zone->AddComponent<BoxCollider>()->isTrigger = true;
        return zone;
    }
    // Physics reports a trigger entry only when a rigidbody takes part; a kinematic one fulfils
    // this without gravity moving the visitor.
    GameObject* Visitor(const char* tag) {
        GameObject* v = GameObject::Create(tag);
        v->SetTag(tag);
        v->transform()->SetPosition(Vector3(0, 0, 20));
        v->AddComponent<SphereCollider>();
        v->AddComponent<Rigidbody>()->isKinematic = true;
        return v;
    }
    void WalkIn(GameObject* v) {
        // These steps let physics know the visitor outside the zone; the three after the move give
        // it time to report the entry.
        engine.Step(2);
        v->transform()->SetPosition(Vector3::zero);
        engine.Step(3);
    }
    Engine engine{EngineOptions{.simulatedFps = kFps}};
};

TEST_F(KidScene, TheKidEscapingIsMarkedStoppedMovedAndLosesItsMarkers) {
    Trigger()->AddComponent<kidscape>();
    GameObject* kid = Visitor("kid1");
    kid->AddComponent<NavMeshAgent>()->SetEnabled(true);
    std::vector<GameObject*> children;
    // Five children give the indices 0 to 4: 3 and 4 have to be hidden, and 2 shows that the one
    // next to them is left alone.
    for (int i = 0; i < 5; ++i) {
        children.push_back(GameObject::Create("Part"));
        children.back()->transform()->SetParent(kid->transform(), false);
    }
    WalkIn(kid);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kKid), 1);
    EXPECT_FALSE(kid->GetComponent<NavMeshAgent>()->enabled());
    EXPECT_EQ(kid->transform()->position(), kidscape::kSafePlace);
    EXPECT_FALSE(children[3]->activeSelf());
    EXPECT_FALSE(children[4]->activeSelf());
    EXPECT_TRUE(children[2]->activeSelf());
}

TEST_F(KidScene, AnyoneElseEnteringTheEscapeChangesNothing) {
    Trigger()->AddComponent<kidscape>();
    GameObject* player = Visitor("Player1");
    WalkIn(player);
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kKid), 0);
    // Zero is where WalkIn put the player, so it was not moved to the safe place.
    EXPECT_EQ(player->transform()->position(), Vector3::zero);
}

TEST_F(KidScene, ThePlayerNearTheKidSeesTheHintForTenSecondsAndTheSignalForGood) {
    auto* hint = Trigger()->AddComponent<kidinfo>();
    hint->info = GameObject::Create("info");
    hint->signal = GameObject::Create("signal");
    hint->info->SetActive(false);
    hint->signal->SetActive(false);
    WalkIn(Visitor("Player1"));
    EXPECT_TRUE(hint->info->activeSelf());
    EXPECT_TRUE(hint->signal->activeSelf());
    // 475 steps are 9.5 s, so the ten-second hint is still up even with the steps of WalkIn added;
    // the 50 further steps go past 10 s.
    engine.Step(static_cast<int>(9.5f * kFps));
    EXPECT_TRUE(hint->info->activeSelf());
    engine.Step(static_cast<int>(1.0f * kFps));
    EXPECT_FALSE(hint->info->activeSelf());
    EXPECT_TRUE(hint->signal->activeSelf());
}

TEST_F(KidScene, ExactlyOneOfTheFourKidPlacesIsUsedAndEachComesUp) {
    std::vector<int> used(4, 0);
    for (int run = 0; run < 200; ++run) {
        GameObject* root = GameObject::Create("Kids");
        // Kept inactive while the fields are filled, because Awake runs on activation and would
        // find empty references otherwise.
        root->SetActive(false);
        auto* places = root->AddComponent<kidposition>();
        std::vector<GameObject*> kids;
        for (Ref<GameObject>* field : {&places->kid, &places->kid2, &places->kid3, &places->kid4}) {
            kids.push_back(GameObject::Create("kid"));
            kids.back()->SetActive(false);
            *field = kids.back();
        }
        root->SetActive(true);
        int active = 0;
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i]->activeSelf()) {
                ++active;
                ++used[i];
            }
        EXPECT_EQ(active, 1);
        // Removed at once, so that the objects of 200 rounds do not pile up in the world.
        for (GameObject* k : kids) Object::DestroyImmediate(k);
        Object::DestroyImmediate(root);
    }
    // 200 draws over four places make about 50 for each, so a count above 20 leaves a wide margin
    // for chance.
    for (int count : used) EXPECT_GT(count, 20);
}

// Placements of the special enemy: the first level always uses the second one.
TEST_F(KidScene, BrianTakesTheSecondPlaceOnTheFirstLevelAndARandomOneLater) {
    // Each tuple holds the level, the number of places and the expected index: 1 for three places
    // on level 1, and 0 where there is a single place to choose.
    for (auto [level, places, expected] : {std::tuple{1, 3, 1}, {1, 1, 0}, {2, 1, 0}}) {
        KeyValueStore::SetInt(StoreKeys::kLevel, level);
        auto* brian = GameObject::Create("Brian")->AddComponent<BrianPosition>();
        std::vector<GameObject*> spots;
        for (int i = 0; i < places; ++i) {
            spots.push_back(GameObject::Create("spot"));
            spots.back()->SetActive(false);
            brian->Brian.push_back(spots.back());
        }
        engine.Step(1);
        EXPECT_TRUE(spots[static_cast<size_t>(expected)]->activeSelf())
            << "level " << level << ", " << places;
    }
    // With no places at all, the component has to get through its first frame without reaching
    // into the list.
    auto* empty = GameObject::Create("Brian")->AddComponent<BrianPosition>();
    engine.Step(1);
    EXPECT_TRUE(empty->Brian.empty());
}

// The house map as it ships: the kid waits at one of its hiding places until the player tells it to
// follow, then walks with the player to the way out.
TEST(HouseKid, FollowsThePlayerOnceToldAndEscapesThroughTheWayOut) {
    Engine engine{EngineOptions{.simulatedFps = kFps, .seed = 11}};
    KeyValueStore::Open("");
    KeyValueStore::SetInt(StoreKeys::kLevel, 1);
    const std::string scene = LevelMapTesting::ScenePath("House");
    if (scene.empty()) GTEST_SKIP() << "no content folder with the map";
    ASSERT_TRUE(LevelMapTesting::Load(engine, scene));
    engine.Step(5);
    GameObject* kid = GameObject::FindWithTag("kid1");
    ASSERT_NE(kid, nullptr);
    auto* ai = kid->GetComponent<AI>();
    ASSERT_NE(ai, nullptr);
    const Vector3 hidingPlace = kid->transform()->position();
    engine.Step(static_cast<int>(kFps) * 3);
    EXPECT_LT(Vector3::Distance(kid->transform()->position(), hidingPlace), 0.5f)
        << "the kid left before being told";

    // The player stands by the kid, tells it to follow, and goes to the way out.
    Transform* player = GameObject::Find("FPS Player")->transform();
    // 1.5 units to the side keeps the kid within the five units of the ray cast below.
    player->SetPosition(hidingPlace + Vector3(1.5f, 1.2f, 0));
    engine.Step(2);
    // A shot or a look at the kid finds its hit box: the weapons fill the kid bar by its tag, and the use
    // key reaches the kid through it.
    const Vector3 eye = player->position() + Vector3(0, 0.5f, 0);
    const Vector3 chest = kid->transform()->position() + Vector3(0, 0.6f, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(eye, (chest - eye).normalized(), hit, 5.0f));
    EXPECT_TRUE(hit.collider->CompareTag("kid")) << "the ray hit " << hit.collider->gameObject()->name();
    auto* part = hit.collider->GetComponent<LocationDamage>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->AIComponent.get(), ai);
    // CommandNPC is a toggle, so a single call turns following on; it acts just for faction 1 with
    // followOnUse set, which the map has to supply.
    ai->CommandNPC();
    ASSERT_TRUE(ai->followPlayer);
    const Vector3 wayOut = GameObject::Find("Kid Escape")->transform()->position();
    player->SetPosition(Vector3(wayOut.x, 1.2f, wayOut.z));
    // At most 3000 frames, one simulated minute; the loop ends early once the trigger has stored
    // the escape.
    for (int frame = 0; frame < static_cast<int>(kFps) * 60 && KeyValueStore::GetInt(StoreKeys::kKid) == 0;
         ++frame)
        engine.Step(1);
    // Kept for the failure message, which tells where the kid got stuck.
    const Vector3 stopped = kid->transform()->position();
    EXPECT_EQ(KeyValueStore::GetInt(StoreKeys::kKid), 1)
        << "the kid stopped at " << stopped.x << ", " << stopped.y << ", " << stopped.z;
    KeyValueStore::Close();
}

}  // namespace
