/*
 * Checks grenades and missiles through their shared explosive code: pools, parking, contacts,
 * flight time, the lock between blasts, damage over distance and the warning to other explosives.
 * Most blast tests skip the flight: they arm the grenade by hand, place it and call its collision
 * handler with a contact they built, so the result can be read as soon as the call returns. The
 * launch tests let the engine move the projectile instead.
 */
#include "game/framework/combat/GenericPhyGrenade.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics/Collision.h"
#include "game/framework/combat/CombatTestField.h"
#include "game/framework/combat/ExplosiveProjectile.h"
#include "game/framework/combat/GenericPhyMisil.h"

namespace {

using AI = GenericMainCharacter::cAIType;

// An explosive that only records what reaches it.
class ListeningExplosive : public ExplosionableObject {
  public:
    int calls = 0;
    std::string lastZone;
    // Only takes notes, so a warned listener starts no blast of its own that could disturb the
    // counts.
    void DoSomethingBecauseImNearToExplosion(std::string zone) override {
        ++calls;
        lastZone = std::move(zone);
    }
};

class Explosives : public ::testing::Test, protected CombatTestField {
  protected:
    void SetUp() override {
        grenades = true;
        missiles = true;
        MainCamera();
        shooter = Soldier("Shooter", Vector3(0, 1, -30), AI::noAI);
        engine.Step(1);
        grenade = shooter->phyGrenadeList[0].get();
        grenade->gameObject()->SetActive(true);
        engine.Step(1);
    }

    // Arms the grenade at `at` and lets it touch `what`, as a physics contact would.
    void ExplodeAt(const Vector3& at, GameObject* what) {
        grenade->lastShooter = shooter;
        // A launch leaves this flag on as well; setting it by hand arms the grenade without a
        // flight.
        grenade->isWorking = true;
        grenade->transform()->SetPosition(at);
        Collision contact;
        contact.gameObject = what;
        contact.transform = what->transform();
        contact.collider = what->GetComponent<Collider>();
        grenade->OnCollisionEnterExtended(contact);
    }

    MainCharacter* shooter = nullptr;
    GenericPhyGrenade* grenade = nullptr;
};

TEST_F(Explosives, CharactersMakeTheirGrenadeAndMissilePools) {
    EXPECT_EQ(shooter->phyGrenadeList.size(), 9u);
    EXPECT_EQ(shooter->misilList.size(), 4u);
    EXPECT_EQ(shooter->misilList[0]->transform()->parent(), shooter->misilsContainer->transform());
}

// SetUp activated the grenade but nothing launched it, so even an active grenade must sit at the
// parking position.
TEST_F(Explosives, AnUnusedGrenadeWaitsFarBelow) {
    engine.Step(1);
    EXPECT_EQ(grenade->transform()->position(), combat::ExplosiveProjectile::kParkingPosition);
}

// The grenade is one unit in front of its shooter when it touches the shooter's body. It must stay
// working, or a launch from close to the body could end at once.
TEST_F(Explosives, AGrenadeThatTouchesItsShootersBodyPassesOn) {
    ExplodeAt(Vector3(0, 1, -29), shooter->GetCharacterRigidBodyObject());
    EXPECT_TRUE(grenade->GetIsWorking());
    EXPECT_FLOAT_EQ(shooter->life, 100.0f);
}

TEST_F(Explosives, AGrenadeThatHitsNothingForFourSecondsDiesWithoutABlast) {
    // Drifting slowly beside a character it never touches: a blast at its end would reach it.
    MainCharacter* nearby = Soldier("Nearby", Vector3(3, 1, -27), AI::noAI);
    engine.Step(1);
    grenade->LaunchGrenade(shooter, shooter->GetActualWeapon());
    // Replaces the speed given by the launch. At 0.5 units a second the grenade moves only about 2
    // units forward in the 4.1 s simulated below.
    grenade->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, 0, 0.5f));
    ASSERT_TRUE(grenade->GetIsWorking());
    engine.Step(195);
    EXPECT_TRUE(grenade->GetIsWorking());
    engine.Step(10);
    EXPECT_FALSE(grenade->GetIsWorking());
    EXPECT_FLOAT_EQ(nearby->life, 100.0f);
}

TEST_F(Explosives, TwoContactsWithinTwoSecondsGiveOneBlast) {
    MainCharacter* nearby = Soldier("Nearby", Vector3(0, 1, 3), AI::noAI);
    GameObject* wall = Wall(Vector3(0, 0, 0), Vector3(1, 1, 1));
    engine.Step(1);
    ExplodeAt(Vector3::zero, wall);
    // The character stands about 3.16 from the blast, the root of 10, so it loses about 5 * (6 /
    // 3.16)^3 = 34 of its 100 life.
    const float afterFirst = nearby->life;
    engine.Step(30);  // past the character's hit cool-down, inside the blast lock
    // ExplodeAt turns isWorking on again, so the flag cannot be what stops this second blast; 0.6
    // s after the first, the lock has to do it.
    ExplodeAt(Vector3::zero, wall);
    EXPECT_FLOAT_EQ(nearby->life, afterFirst);
    // Without this check the test would also pass if neither contact did any damage.
    EXPECT_LT(afterFirst, 100.0f);
}

TEST_F(Explosives, ALaunchedGrenadeExplodesOnTheWallItHits) {
    MainCharacter* nearby = Soldier("Nearby", Vector3(3, 1, 0), AI::noAI);
    Wall(Vector3(0, 1, 0), Vector3(4, 4, 1));
    engine.Step(1);
    shooter->aimEnabled = true;
    grenade->LaunchGrenade(shooter, shooter->GetActualWeapon());
    // Gives the grenade one second to cross the 30 units to the wall and explode there.
    engine.Step(50);
    EXPECT_FALSE(grenade->GetIsWorking());
    EXPECT_LT(nearby->life, 100.0f);
    EXPECT_FLOAT_EQ(shooter->life, 100.0f);  // 30 away, far outside the blast
}

TEST_F(Explosives, TheBlastWarnsOtherExplosivesWithinTenButNotItself) {
    auto listener = [&](const char* name, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<ListeningExplosive>();
    };
    // The two distances lie on either side of the warning radius of 10. Both are beyond the 6
    // units within which characters lose life, so the warning has to reach farther than the
    // damage.
    ListeningExplosive* near = listener("Near", Vector3(0, 0, 9.5f));
    ListeningExplosive* far = listener("Far", Vector3(0, 0, 10.5f));
    GameObject* wall = Wall(Vector3::zero, Vector3(1, 1, 1));
    engine.Step(1);
    ExplodeAt(Vector3::zero, wall);
    // Exactly one call is expected: a single blast must not warn the same object twice.
    EXPECT_EQ(near->calls, 1);
    EXPECT_EQ(near->lastZone, "CollideAllNearExplosionableObjects");
    EXPECT_EQ(far->calls, 0);
}

// One distance and the life lost there. The loss may be above 100, since the test stops the
// remaining life at zero.
struct BlastCase {
    const char* name;
    float distance;
    float expectedLoss;
};

void PrintTo(const BlastCase& c, std::ostream* os) {
    *os << c.name;
}

class BlastFallOff : public ::testing::TestWithParam<BlastCase>, protected CombatTestField {};

TEST_P(BlastFallOff, CharactersLoseFiveTimesTheCubeOfSixOverTheirDistance) {
    grenades = true;
    MainCamera();
    MainCharacter* shooter = Soldier("Shooter", Vector3(0, 1, -40), AI::noAI);
    // With the blast at the origin and the victim on the x axis at height 0, the distance between
    // them is exactly the parameter.
    MainCharacter* victim = Soldier("Victim", Vector3(GetParam().distance, 0, 0), AI::noAI);
    GameObject* wall = Wall(Vector3(0, 0, 5), Vector3(1, 1, 1));
    engine.Step(1);
    GenericPhyGrenade* grenade = shooter->phyGrenadeList[0].get();
    grenade->gameObject()->SetActive(true);
    grenade->lastShooter = shooter;
    grenade->isWorking = true;
    grenade->transform()->SetPosition(Vector3::zero);
    Collision contact;
    contact.gameObject = wall;
    contact.collider = wall->GetComponent<Collider>();
    grenade->OnCollisionEnterExtended(contact);
    EXPECT_NEAR(victim->life, std::max(0.0f, 100.0f - GetParam().expectedLoss), 1e-3f);
}

// The loss is 5 * (6 / d)^3: at 3 it is 5 * 2^3 = 40, at 4 it is 5 * 1.5^3 = 16.875, and at 2 it
// is 5 * 3^3 = 135, which leaves a life of 0. At the centre the formula would divide by zero, so a
// flat 100 is expected. At 6.5 the victim is out of reach and loses nothing.
INSTANTIATE_TEST_SUITE_P(
    Distances, BlastFallOff,
    ::testing::Values(BlastCase{"AtThree", 3.0f, 40.0f}, BlastCase{"AtFour", 4.0f, 16.875f},
                      BlastCase{"JustInside", 5.9f, 5.0f * 1.0516f}, BlastCase{"AtTwo", 2.0f, 135.0f},
                      BlastCase{"AtTheCentre", 0.0f, 100.0f}, BlastCase{"OutsideSix", 6.5f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Asks the curve directly, without a scene. At distance 1 it gives 5 * 216 = 1080, so the curve
// itself has no upper limit; it is the character's life that stops at zero.
TEST(BlastDamage, FollowsTheFallOffCurve) {
    using combat::ExplosiveProjectile;
    EXPECT_FLOAT_EQ(ExplosiveProjectile::BlastDamageAt(6.0f), 5.0f);
    EXPECT_FLOAT_EQ(ExplosiveProjectile::BlastDamageAt(1.0f), 1080.0f);
    EXPECT_FLOAT_EQ(ExplosiveProjectile::BlastDamageAt(0.0f), 100.0f);
}

class Missiles : public ::testing::Test, protected CombatTestField {};

TEST_F(Missiles, AFlyingMissileKeepsItsNoseAlongItsFlight) {
    missiles = true;
    MainCamera();
    MainCharacter* shooter = Soldier("Shooter", Vector3(0, 1, 0), AI::noAI);
    engine.Step(1);
    shooter->aimEnabled = true;
    // The missile list holds game objects while the grenade list holds the components themselves,
    // hence the extra GetComponent below.
    GameObject* misilObject = shooter->misilList[0].get();
    misilObject->SetActive(true);
    auto* misil = misilObject->GetComponent<GenericPhyMisil>();
    misil->ThrowMisil(shooter, shooter->GetActualWeapon());
    // Turns the flight sideways to +x, so the nose has to follow the velocity and cannot pass by
    // keeping its launch direction.
    misil->GetComponent<Rigidbody>()->SetVelocity(Vector3(30, 0, 0));
    engine.Step(2);
    EXPECT_TRUE(misil->GetIsWorking());
    EXPECT_NEAR(misil->transform()->forward().x, 1.0f, 1e-3f);
}

}  // namespace
