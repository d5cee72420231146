/*
 * Checks the mine's arming delay, blast radius, triggers and single use, and its part in a chain
 * reaction. The fixture puts one mine at the origin; tests step the engine past its two-second
 * delay and then call the handlers directly. Recording enemies count the hits that reach them.
 */
#include "game/framework/combat/Mine.h"

#include <gtest/gtest.h>

#include "game/framework/combat/ExplosiveProjectile.h"
#include "game/framework/combat/ExplosivesTestField.h"

namespace {

using AI = GenericMainCharacter::cAIType;

class Mines : public ::testing::Test, protected ExplosivesTestField {
  protected:
    void SetUp() override {
        mine = Explosive<Mine>("Mine", Vector3::zero);
        engine.Step(1);
    }

    Mine* mine = nullptr;
};

TEST_F(Mines, ANewMineIgnoresContactsForItsFirstTwoSeconds) {
    RecordingEnemy* enemy = Enemy(Vector3(2, 0, 0));
    // At 1.8 seconds the delay still holds; the further 0.4 seconds make 2.2, past the limit of 2.
    engine.Step(Frames(1.8f));
    mine->OnCollisionEnterExtended(ContactWith(enemy->gameObject()));
    EXPECT_TRUE(mine->GetIsWorking());
    EXPECT_EQ(enemy->hits, 0);
    engine.Step(Frames(0.4f));
    mine->OnCollisionEnterExtended(ContactWith(enemy->gameObject()));
    EXPECT_FALSE(mine->GetIsWorking());
    EXPECT_EQ(enemy->hits, 1);
}

TEST_F(Mines, TheBlastStrikesEnemiesWithinSixFromTheMine) {
    // The two distances sit just either side of the radius of six.
    RecordingEnemy* near = Enemy(Vector3(0, 0, 5.9f));
    RecordingEnemy* far = Enemy(Vector3(0, 0, 6.1f));
    mine->SetDamageWhenExploding(70.0f);
    engine.Step(Frames(2.1f));
    mine->Explode("Test");
    EXPECT_EQ(near->hits, 1);
    EXPECT_FLOAT_EQ(near->lastDamage, 70.0f);
    EXPECT_FLOAT_EQ(near->lastStrikeSpeed, 40.0f);
    EXPECT_EQ(near->lastOrigin, Vector3::zero);
    EXPECT_EQ(far->hits, 0);
}

TEST_F(Mines, CharactersNearTheBlastLoseLifeByTheFallOff) {
    MainCharacter* victim = Soldier("Victim", Vector3(3, 0, 0), AI::noAI);
    engine.Step(Frames(2.1f));
    mine->Explode("Test");
    EXPECT_NEAR(victim->life, 60.0f, 1e-3f);
}

TEST_F(Mines, ABulletInItsTriggerSetsItOffButOtherObjectsDoNot) {
    engine.Step(Frames(2.1f));
    mine->OnTriggerEnter(*OtherCollider());
    EXPECT_TRUE(mine->GetIsWorking());
    mine->OnTriggerEnter(*BulletCollider());
    EXPECT_FALSE(mine->GetIsWorking());
}

TEST_F(Mines, AnExplodedMineWaitsFarBelowAndNeverGoesOffAgain) {
    RecordingEnemy* enemy = Enemy(Vector3(1, 0, 0));
    engine.Step(Frames(2.1f));
    mine->Explode("Test");
    // The steps let Update park the mine. The second Explode must then be stopped by isWorking, so
    // the hit count stays at 1.
    engine.Step(Frames(3.0f));
    EXPECT_EQ(mine->transform()->position(), combat::ExplosiveProjectile::kParkingPosition);
    mine->Explode("Test");
    EXPECT_EQ(enemy->hits, 1);
}

TEST_F(Mines, AGrenadeBlastWithinTenSetsOffTheMineAtOnceAndTheBarrelBurning) {
    // The grenade at z 8 is 8 away from both the mine at 0 and the barrel at 16, within its reach
    // of ten. The barrel is 16 from the mine, beyond the mine's own six, so its fire comes from
    // the grenade.
    OilBarrel* barrel = Explosive<OilBarrel>("Barrel", Vector3(0, 0, 16));
    engine.Step(Frames(2.1f));
    auto* grenade = Explosive<GenericPhyGrenade>("Grenade", Vector3(0, 0, 8));
    grenade->isWorking = true;  // in flight, so it is not parked
    engine.Step(1);
    // Put back in place in case the step moved it, since the distances depend on this spot.
    grenade->transform()->SetPosition(Vector3(0, 0, 8));
    grenade->OnCollisionEnterExtended(ContactWith(OtherCollider()->gameObject()));
    ASSERT_FALSE(grenade->GetIsWorking());
    EXPECT_FALSE(mine->GetIsWorking());
    EXPECT_TRUE(barrel->onFire);
    EXPECT_TRUE(barrel->GetIsWorking());
}

}  // namespace
