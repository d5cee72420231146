#include "game/menus/kidscape.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/menus/BrianPosition.h"
#include "game/menus/kidinfo.h"
#include "game/menus/kidposition.h"

namespace {

constexpr float kFps = 50.0f;

// A trigger at the origin and a kinematic body that is moved into it.
class KidScene : public ::testing::Test {
  protected:
    void SetUp() override {
        KeyValueStore::Open("");
        Random::InitState(4);
    }
    GameObject* Trigger() {
        GameObject* zone = GameObject::Create("Zone");
        zone->AddComponent<BoxCollider>()->isTrigger = true;
        return zone;
    }
    GameObject* Visitor(const char* tag) {
        GameObject* v = GameObject::Create(tag);
        v->SetTag(tag);
        v->transform()->SetPosition(Vector3(0, 0, 20));
        v->AddComponent<SphereCollider>();
        v->AddComponent<Rigidbody>()->isKinematic = true;
        return v;
    }
    void WalkIn(GameObject* v) {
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
        for (GameObject* k : kids) Object::DestroyImmediate(k);
        Object::DestroyImmediate(root);
    }
    for (int count : used) EXPECT_GT(count, 20);
}

// Placements of the special enemy: the first level always uses the second one.
TEST_F(KidScene, BrianTakesTheSecondPlaceOnTheFirstLevelAndARandomOneLater) {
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
    auto* empty = GameObject::Create("Brian")->AddComponent<BrianPosition>();
    engine.Step(1);
    EXPECT_TRUE(empty->Brian.empty());
}

}  // namespace
