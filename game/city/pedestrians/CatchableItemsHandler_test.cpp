// Money pickups: the drop chance on a pedestrian's death, the ring of nine copies, who collects a pickup and
// what it pays.

#include "game/city/pedestrians/CatchableItemsHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/city/pedestrians/CatchableItem.h"
#include "game/framework/vehicles/missions/MissionHandler.h"
#include "game/framework/vehicles/missions/SaveFilesTesting.h"

namespace {

constexpr float kFps = 50.0f;

class Pickups : public ::testing::Test {
  protected:
    // A fixed seed makes the draws the same in every run; tests that need a particular sequence
    // seed again.
    void SetUp() override { Random::InitState(11); }

    // Builds the handler with its drop chance left at the default of 30. Pass false to leave
    // CatchableItemMoney unset.
    CatchableItemsHandler* Handler(bool withTemplate = true) {
        GameObject* go = GameObject::Create("Pickups");
        // The object stays inactive until the template is assigned, so the handler becomes active
        // with its fields already set.
        go->SetActive(false);
        auto* handler = go->AddComponent<CatchableItemsHandler>();
        if (withTemplate) {
            GameObject* money = GameObject::Create("Money");
            auto* trigger = money->AddComponent<SphereCollider>();
            trigger->isTrigger = true;
            trigger->radius = 1.0f;
            handler->CatchableItemMoney = money->AddComponent<CatchableItem>();
            // The template itself is switched off, so it does not lie in the scene as a pickup of
            // its own.
            money->SetActive(false);
        }
        go->SetActive(true);
        return handler;
    }
    // Tests that read Money() create this first, since the money is read through
    // SavegamesHandler::Singleton.
    MissionHandler* Missions() { return GameObject::Create("Missions")->AddComponent<MissionHandler>(); }
    // A dead pedestrian facing +z at `p`.
    GameObject* Pedestrian(const Vector3& p) {
        GameObject* go = GameObject::Create("Pedestrian");
        go->transform()->SetPosition(p);
        go->AddComponent<SphereCollider>()->radius = 0.5f;
        return go;
    }
    // Something walking into the pickup: a body named `name` moved onto it.
    void Touch(CatchableItem& item, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // The body starts 5 units away, beyond the 1.5 at which its radius of 0.5 and the
        // trigger's radius of 1 would meet. The first steps therefore pass without contact, and
        // the move onto the pickup counts as a new entry.
        go->transform()->SetPosition(item.transform()->position() + Vector3(0, 0, 5));
        // A kinematic body is not pulled by gravity or pushed by contacts, so it stays where the
        // test puts it.
        go->AddComponent<Rigidbody>()->isKinematic = true;
        go->AddComponent<SphereCollider>()->radius = 0.5f;
        engine.Step(2);
        go->transform()->SetPosition(item.transform()->position());
        engine.Step(3);
    }
    static int Money() { return SavegamesHandler::Singleton->parameters.playerMoney; }

    // Declared before the engine, so the folder exists when the engine starts and is destroyed
    // only after the engine is gone.
    missions_testing::SaveFolder folder{"pickups"};
    Engine engine{EngineOptions{.simulatedFps = kFps}};
};

TEST_F(Pickups, NineCopiesAreMadeInTheContainerAndWaitInactive) {
    CatchableItemsHandler* handler = Handler();
    ASSERT_EQ(handler->CatchableItemMoneyList.size(), 9u);
    for (const auto& item : handler->CatchableItemMoneyList) {
        EXPECT_FALSE(item->gameObject()->activeSelf());
        EXPECT_EQ(item->transform()->parent()->gameObject()->name(), "_CATCHABLE_ITEMS");
    }
    EXPECT_EQ(CatchableItemsHandler::Singleton.get(), handler);
}

TEST_F(Pickups, WithoutATemplateNothingIsEverDropped) {
    CatchableItemsHandler* handler = Handler(false);
    // A chance of 100 beats the highest draw, 99, so only the empty list can stop the drop.
    handler->probabilityToThrowSomething = 100.0f;
    handler->ThrowNewCatchableItemMoney(Pedestrian(Vector3::zero));
    EXPECT_TRUE(handler->CatchableItemMoneyList.empty());
}

TEST_F(Pickups, AboutThreeKillsInTenDropAPickupAsTheDrawsSay) {
    CatchableItemsHandler* handler = Handler();
    GameObject* pedestrian = Pedestrian(Vector3::zero);
    constexpr int kKills = 2000;
    // The same draws, read from the generator directly: a drop is a draw below 30 of 0..99.
    Random::InitState(99);
    int expectedDrops = 0;
    for (int i = 0; i < kKills; ++i) expectedDrops += Random::Range(0, 100) < 30 ? 1 : 0;
    // Seeding again replays the sequence counted above. The two counts can agree only while the
    // handler makes exactly one draw per kill; an extra draw inside it would shift the sequence.
    Random::InitState(99);
    int drops = 0;
    for (int i = 0; i < kKills; ++i) {
        const int before = handler->CatchableItemMoneyIndex;
        handler->ThrowNewCatchableItemMoney(pedestrian);
        // A drop is recognised by the index moving on. This works because the ring has more than
        // one item, so a single step cannot end where it began.
        drops += handler->CatchableItemMoneyIndex != before ? 1 : 0;
    }
    EXPECT_EQ(drops, expectedDrops);
    // The expected value is 600 drops in 2000 kills, give or take 60.
    EXPECT_NEAR(drops, kKills * 0.3, kKills * 0.03);
}

TEST_F(Pickups, ADropLandsInFrontOfThePedestrianAndTheTenthMovesTheOldest) {
    CatchableItemsHandler* handler = Handler();
    handler->probabilityToThrowSomething = 100.0f;
    // The pedestrians stand 10 units apart, so each item's position tells which of them dropped
    // it.
    for (int i = 0; i < 9; ++i) handler->ThrowNewCatchableItemMoney(Pedestrian(Vector3(10.0f * i, 0, 0)));
    for (const auto& item : handler->CatchableItemMoneyList) EXPECT_TRUE(item->gameObject()->activeSelf());
    // Item 1 comes from the pedestrian at (10, 0, 0), who faces +z: 2 up and 2 forward give (10,
    // 2, 2).
    EXPECT_EQ(handler->CatchableItemMoneyList[1]->transform()->position(), Vector3(10, 2, 2));
    // Nine drops bring the index from 8 back to 0, so the next one reuses the first item.
    EXPECT_EQ(handler->CatchableItemMoneyIndex, 0);
    handler->ThrowNewCatchableItemMoney(Pedestrian(Vector3(0, 0, 50)));
    // The tenth pedestrian stands at z = 50, so item 0 moves from (0, 2, 2) to (0, 2, 52).
    EXPECT_EQ(handler->CatchableItemMoneyList[0]->transform()->position(), Vector3(0, 2, 52));
    EXPECT_EQ(handler->CatchableItemMoneyIndex, 1);
}

TEST_F(Pickups, ADrawOf29DropsAndADrawOf30DoesNot) {
    // With a chance of 30, draws 0..29 drop and 30..99 do not: find draws of each kind in the sequence.
    CatchableItemsHandler* handler = Handler();
    GameObject* pedestrian = Pedestrian(Vector3::zero);
    for (int seed = 1; seed < 400; ++seed) {
        Random::InitState(seed);
        // This looks at the first draw of the seed; seeding again below hands the same draw to the
        // handler.
        const int r = Random::Range(0, 100);
        if (r != 29 && r != 30) continue;
        Random::InitState(seed);
        const int before = handler->CatchableItemMoneyIndex;
        handler->ThrowNewCatchableItemMoney(pedestrian);
        // The chance is 30 and the comparison is strict, so 29 must move the index and 30 must
        // leave it alone.
        EXPECT_EQ(handler->CatchableItemMoneyIndex != before, r == 29) << "draw " << r;
    }
}

TEST(PickupAmounts, DrawsPayByTheirBand) {
    // Both ends of each band are listed, so a bound shifted by one shows up: 69 still pays 200,
    // while 70 pays 300.
    const std::map<int, int> table = {{0, 100},  {39, 100}, {40, 200}, {69, 200},
                                      {70, 300}, {89, 300}, {90, 500}, {99, 500}};
    for (const auto& [draw, amount] : table) EXPECT_EQ(CatchableItem::MoneyForDraw(draw), amount) << draw;
}

TEST_F(Pickups, OnlyTheFrameworkCharacterCollectsAndIsPaid) {
    Missions();
    CatchableItemsHandler* handler = Handler();
    // The drop has to be certain here, because the test is about who collects it.
    handler->probabilityToThrowSomething = 100.0f;
    handler->ThrowNewCatchableItemMoney(Pedestrian(Vector3::zero));
    CatchableItem& item = *handler->CatchableItemMoneyList[0];
    engine.Step(1);
    const int before = Money();
    // The wrong visitor comes first, while the pickup is still active; after a collection there
    // would be nothing left to refuse.
    Touch(item, "FPS Player");
    EXPECT_TRUE(item.gameObject()->activeSelf()) << "the first-person player does not collect";
    EXPECT_EQ(Money(), before);
    Touch(item, "MainCharacter");
    EXPECT_FALSE(item.gameObject()->activeSelf());
    const int paid = Money() - before;
    // The amount depends on the draw, so each of the four possible payments is accepted.
    EXPECT_TRUE(paid == 100 || paid == 200 || paid == 300 || paid == 500) << paid;
}

TEST_F(Pickups, AmountsOverManyPickupsFollowTheBands) {
    Missions();
    GameObject* go = GameObject::Create("Money");
    go->AddComponent<SphereCollider>()->isTrigger = true;
    auto* item = go->AddComponent<CatchableItem>();
    // This is a second name that counts as the framework character, besides the "MainCharacter"
    // used above.
    GameObject* character = GameObject::Create("CharacterRigidBody");
    auto* collider = character->AddComponent<SphereCollider>();
    std::map<int, int> counts;
    constexpr int kPickups = 4000;
    for (int i = 0; i < kPickups; ++i) {
        const int before = Money();
        // Calling the handler directly skips the physics, so the same item can pay 4000 times
        // although the first call already switches it off.
        item->OnTriggerEnter(*collider);
        // The rise in money is the key, so an unexpected payment, or none at all, would get an
        // entry of its own.
        ++counts[Money() - before];
    }
    // Of 4000 pickups, 1600, 1200, 800 and 400 are expected in the four bands, each give or take
    // 120.
    EXPECT_NEAR(counts[100], kPickups * 0.4, kPickups * 0.03);
    EXPECT_NEAR(counts[200], kPickups * 0.3, kPickups * 0.03);
    EXPECT_NEAR(counts[300], kPickups * 0.2, kPickups * 0.03);
    EXPECT_NEAR(counts[500], kPickups * 0.1, kPickups * 0.03);
    // Indexing the map above inserts missing keys, so the four amounts are present by now; a size
    // of 4 means that no other amount was paid.
    EXPECT_EQ(counts.size(), 4u);
}

TEST_F(Pickups, WithoutAMissionHandlerAPickupVanishesUnpaid) {
    GameObject* go = GameObject::Create("Money");
    go->AddComponent<SphereCollider>()->isTrigger = true;
    auto* item = go->AddComponent<CatchableItem>();
    auto* collider = GameObject::Create("MainCharacter")->AddComponent<SphereCollider>();
    // Missions() is not called in this test, so the payment is skipped and only the switching off
    // remains.
    item->OnTriggerEnter(*collider);
    EXPECT_FALSE(go->activeSelf());
    // Money() cannot be used here because it reads through this pointer.
    EXPECT_EQ(SavegamesHandler::Singleton, nullptr) << "nothing was paid";
}

}  // namespace
