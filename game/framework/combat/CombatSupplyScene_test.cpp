// The framework's supply scene: explosives, a decoy, an invisible wall and supply boxes load from content
// and work together.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/LogCapture.h"
#include "game/framework/combat/DecoyHandler.h"
#include "game/framework/combat/GenericDecoy.h"
#include "game/framework/combat/GenericReinforcementBox.h"
#include "game/framework/combat/InvisibleWall.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/Mine.h"
#include "game/framework/combat/OilBarrel.h"

namespace {

// Gives null when no object has the name, so each test asserts on the pointer before using it.
template <class T>
T* Named(const char* name) {
    GameObject* go = GameObject::Find(name);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

class CombatSupplyScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can count on
        // a loaded scene.
        ASSERT_TRUE(SceneManager::LoadSceneNow("combatsupply"));
        engine.Step(2);
    }

    Engine engine{EngineOptions{.simulatedFps = 50.0f, .seed = 1}};
    // Members are constructed before SetUp runs, so messages logged while the scene loads are
    // captured too.
    LogCapture log;
};

TEST_F(CombatSupplyScene, LoadsItsPropsWithoutComplaint) {
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0u);
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
    ASSERT_NE(MainCharacter::Singleton.get(), nullptr);
    EXPECT_EQ(InvisibleWall::invisibleWallList.size(), 1u);
    EXPECT_EQ(GenericDecoy::decoyList.size(), 1u);
    ASSERT_NE(DecoyHandler::Singleton.get(), nullptr);
    // The query point is 6 units away from the expected position along z, and the scene holds a
    // single decoy.
    EXPECT_EQ(DecoyHandler::Singleton->GetNearDecoyPosition(Vector3(12, 0, 10)), Vector3(12, 0.4f, 4));
    OilBarrel* barrel = Named<OilBarrel>("OilBarrel1");
    ASSERT_NE(barrel, nullptr);
    // The fire effect has to exist already, but inactive, while the barrel is not burning.
    ASSERT_TRUE(barrel->fireParticleInstanciated);
    EXPECT_FALSE(barrel->fireParticleInstanciated->activeSelf());
    ASSERT_NE(Named<GenericReinforcementBox>("MedicamentBox"), nullptr);
}

TEST_F(CombatSupplyScene, AMineGoingOffSetsOffItsNeighbourAndTheBarrelsNearby) {
    // 110 frames at 50 per second are 2.2 s.
    engine.Step(110);  // past the first two seconds
    Mine* first = Named<Mine>("Mine1");
    Mine* second = Named<Mine>("Mine2");
    OilBarrel* barrel = Named<OilBarrel>("OilBarrel1");
    OilBarrel* farBarrel = Named<OilBarrel>("OilBarrel4");
    ASSERT_TRUE(first && second && barrel && farBarrel);
    ASSERT_TRUE(first->GetIsWorking());  // resting on the ground does not set a mine off
    ASSERT_TRUE(second->GetIsWorking());
    ASSERT_FALSE(barrel->onFire);
    first->Explode("Test");
    // No engine step separates these checks from Explode, so the second mine and the barrel must
    // be set off within the call itself. The far barrel sets a limit to the blast's reach.
    EXPECT_FALSE(first->GetIsWorking());
    EXPECT_FALSE(second->GetIsWorking());
    EXPECT_TRUE(barrel->onFire);
    EXPECT_FALSE(farBarrel->onFire);
    // 1000 frames are 20 s, which leaves 2 s beyond the slowest burn.
    engine.Step(1000);  // the slowest burn lasts 18 s
    EXPECT_FALSE(barrel->GetIsWorking());
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
}

TEST_F(CombatSupplyScene, TheFirstAidBoxHealsThePlayerWhoTouchesIt) {
    MainCharacter* player = MainCharacter::Singleton.get();
    auto* box = Named<GenericReinforcementBox>("MedicamentBox");
    ASSERT_TRUE(player && box);
    // Lowered first so that the rise to 100 can be seen.
    player->SetLife(30.0f);
    GameObject* body = player->GetCharacterRigidBodyObject();
    ASSERT_NE(body, nullptr);
    // The contact is filled in by hand and given straight to the handler, so the player does not
    // have to be walked into the box.
    Collision contact;
    contact.gameObject = body;
    contact.transform = body->transform();
    contact.collider = body->GetComponent<Collider>();
    box->OnCollisionEnter(contact);
    EXPECT_FLOAT_EQ(player->GetLife(), 100.0f);
    EXPECT_TRUE(box->haveToReappear);
}

}  // namespace
