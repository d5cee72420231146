/*
 * Follows a barrel in simulated time from its hidden fire to the black wreck. The fixture runs one
 * frame so that the barrel has cloned its fire, and Arm then waits out the starting lock, without
 * which a shot lights nothing. The burn rate is random, so the tests work out burn times from the
 * barrel's own rate. The burn rate test makes a new engine for each seed.
 */
#include "game/framework/combat/OilBarrel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/Material.h"
#include "game/framework/combat/ExplosivesTestField.h"

namespace {

class OilBarrels : public ::testing::Test, protected ExplosivesTestField {
  protected:
    void SetUp() override {
        fire = GameObject::Create("BarrelFire");
        fire->SetActive(false);
        barrel = Explosive<OilBarrel>("Barrel", Vector3::zero);
        // Has to be set before the first step, when the barrel makes its copy.
        barrel->fireParticle = fire;
        barrel->gameObject()->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::defaultMaterial());
        engine.Step(1);
    }

    // The lock starts at 2 seconds, so 2.1 leaves a small margin.
    void Arm() { engine.Step(Frames(2.1f)); }

    GameObject* fire = nullptr;
    OilBarrel* barrel = nullptr;
};

TEST_F(OilBarrels, StartsWithAHiddenFireOfItsTemplatesNameAmongTheParticles) {
    ASSERT_TRUE(barrel->fireParticleInstanciated);
    EXPECT_EQ(barrel->fireParticleInstanciated->name(), "BarrelFire");
    EXPECT_FALSE(barrel->fireParticleInstanciated->activeSelf());
    EXPECT_EQ(barrel->fireParticleInstanciated->transform()->parent(),
              barrel->particleContainer->transform());
}

TEST_F(OilBarrels, AShotOnceBurnsForNinetyLifeAtItsRateThenExplodes) {
    RecordingEnemy* enemy = Enemy(Vector3(3, 0, 0));
    Arm();
    barrel->GetShooted();
    EXPECT_TRUE(barrel->onFire);
    EXPECT_TRUE(barrel->fireParticleInstanciated->activeSelf());
    // The shot itself costs 10 of the 100 life. At a rate of 9 the remaining 90 last 10 seconds;
    // the steps below stop 0.1 seconds before that and then 0.1 after.
    const float burnTime = 90.0f / barrel->lifeVariationSpeed;
    engine.Step(Frames(burnTime - 0.1f));
    EXPECT_TRUE(barrel->GetIsWorking());
    EXPECT_EQ(enemy->hits, 0);
    engine.Step(Frames(0.2f));
    EXPECT_FALSE(barrel->GetIsWorking());
    EXPECT_EQ(enemy->hits, 1);
    EXPECT_FALSE(barrel->fireParticleInstanciated->activeSelf());
    EXPECT_FLOAT_EQ(barrel->life, 0.0f);
}

TEST_F(OilBarrels, EachFurtherBulletShortensTheBurnByTenLife) {
    Arm();
    barrel->GetShooted();
    barrel->GetShooted();
    barrel->GetShooted();
    // Three shots cost 30 life: the first lights the fire and the other two only shorten it. At a
    // rate of 10 the remaining 70 last 7 seconds.
    const float burnTime = 70.0f / barrel->lifeVariationSpeed;
    engine.Step(Frames(burnTime - 0.1f));
    EXPECT_TRUE(barrel->GetIsWorking());
    engine.Step(Frames(0.2f));
    EXPECT_FALSE(barrel->GetIsWorking());
}

TEST_F(OilBarrels, AShotInItsFirstTwoSecondsOnlyCostsLife) {
    barrel->GetShooted();
    EXPECT_FLOAT_EQ(barrel->life, 90.0f);
    EXPECT_FALSE(barrel->onFire);
    Arm();
    barrel->GetShooted();
    EXPECT_TRUE(barrel->onFire);
}

TEST_F(OilBarrels, ABarrelWhoseLifeIsGoneExplodesAsSoonAsItCatchesFire) {
    // Ten hits during the lock bring life from 100 to 0 without a fire. The shot after Arm then
    // lights the barrel at -10, and one Update is enough to explode it.
    for (int i = 0; i < 10; ++i) barrel->GetShooted();
    Arm();
    barrel->GetShooted();
    engine.Step(1);
    EXPECT_FALSE(barrel->GetIsWorking());
}

TEST_F(OilBarrels, ABurntOutBarrelIsThrownUpAndTurnsBlack) {
    Arm();
    barrel->life = 0.5f;
    barrel->GetShooted();
    // The first frame explodes the barrel. Update blackens before it burns, so the colour changes
    // only in the second.
    engine.Step(2);
    ASSERT_FALSE(barrel->GetIsWorking());
    // The launch speed is 13, which leaves room for what gravity takes in these frames.
    EXPECT_GT(barrel->GetComponent<Rigidbody>()->velocity().y, 10.0f);
    EXPECT_EQ(barrel->GetComponent<Renderer>()->material()->color(), Color::black);
}

TEST_F(OilBarrels, OnlyBulletsInItsTriggerHitIt) {
    Arm();
    // The trigger handler is called directly, so no physics contact is needed.
    barrel->OnTriggerEnter(*OtherCollider());
    EXPECT_FLOAT_EQ(barrel->life, 100.0f);
    barrel->OnTriggerEnter(*BulletCollider());
    EXPECT_FLOAT_EQ(barrel->life, 90.0f);
    EXPECT_TRUE(barrel->onFire);
}

TEST(OilBarrelBurnRate, IsAWholeNumberFromFiveToFourteen) {
    std::set<float> rates;
    // A hundred seeds are expected to produce each of the ten rates, 5 to 14, at least once.
    for (int seed = 0; seed < 100; ++seed) {
        Engine engine{EngineOptions{.simulatedFps = 50.0f}};
        Random::InitState(seed);
        GameObject::Create("Barrel")->AddComponent<OilBarrel>();
        engine.Step(1);
        for (const Ref<ExplosionableObject>& e : ExplosionableObject::explosionableObjectList)
            if (auto* barrel = dynamic_cast<OilBarrel*>(e.get())) rates.insert(barrel->lifeVariationSpeed);
        // The list is static, so barrels of this engine would otherwise still be in it for the
        // next seed.
        ExplosionableObject::explosionableObjectList.clear();
    }
    ASSERT_FALSE(rates.empty());
    for (float rate : rates) EXPECT_EQ(rate, std::floor(rate));
    EXPECT_FLOAT_EQ(*rates.begin(), 5.0f);
    EXPECT_FLOAT_EQ(*rates.rbegin(), 14.0f);
    EXPECT_EQ(rates.size(), 10u);
}

}  // namespace
