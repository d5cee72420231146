/*
 * Fires pooled bullets in a small simulated world and checks what becomes of them. The usual path
 * is to take the first bullet of the shooter's ring, activate it, shoot it, then step the engine
 * and look at position, renderer, life or active state. Activation comes before the shot and no
 * step runs between the two, which is how a pooled bullet meets its first shot. The engine runs
 * fifty steps a second, so step counts stand for times.
 */
#include "game/framework/combat/GenericPhyBullet.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/MeshRenderer.h"
#include "game/framework/combat/CombatTestField.h"

namespace {

using AI = GenericMainCharacter::cAIType;

class PhysicalBullets : public ::testing::Test, protected CombatTestField {
  protected:
    void SetUp() override {
        MainCamera();
        shooter = Soldier("Shooter", Vector3(0, 1, 0), AI::noAI);
        shooter->aimEnabled = true;  // bullets fly exactly along the barrel
        engine.Step(1);
    }

    // Activates and shoots in one go, so the bullet's Start has not run when ShootBullet needs the
    // model and body. Zero dispersion and the launch zone's own rotation make the shot repeatable.
    GenericPhyBullet* Fire() {
        GenericPhyBullet* bullet = shooter->phyBulletList[0].get();
        bullet->gameObject()->SetActive(true);
        bullet->ShootBullet(shooter, shooter->GetActualWeapon(), MainCharacter::kBulletLife, 0.0f,
                            shooter->GetActualWeaponLaunchZone()->rotation());
        return bullet;
    }

    MainCharacter* shooter = nullptr;
};

TEST_F(PhysicalBullets, EachCharacterFillsItsRingOfFortyInactiveBullets) {
    ASSERT_EQ(shooter->phyBulletList.size(), 40u);
    EXPECT_EQ(ActiveBullets(shooter), 0);
    EXPECT_EQ(shooter->phyBulletList[0]->transform()->parent()->gameObject()->name(), "_PHY_BULLETS");
}

TEST_F(PhysicalBullets, AFreshPooledBulletCanBeFiredBeforeItsStartRan) {
    GenericPhyBullet* bullet = Fire();
    ASSERT_TRUE(bullet->Weapon_Bullet);  // found at creation, not left for Start
    EXPECT_FALSE(bullet->Weapon_Bullet->gameObject()->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FLOAT_EQ(bullet->GetComponent<Rigidbody>()->mass, GenericPhyBullet::kMass);
    // Two steps are 0.04 s, so the wait before the model shows must be shorter than that.
    engine.Step(2);
    EXPECT_TRUE(bullet->Weapon_Bullet->gameObject()->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(PhysicalBullets, ABulletFliesAlongTheBarrelAtNinety) {
    GenericPhyBullet* bullet = Fire();
    const Vector3 start = bullet->transform()->position();
    engine.Step(5);  // 0.1 s
    const Vector3 travel = bullet->transform()->position() - start;
    // 90 units a second over 0.1 s gives 9. One step covers 1.8 units, so the tolerance of 0.5
    // still catches a flight that is a single step too long or too short.
    EXPECT_NEAR(travel.z, 9.0f, 0.5f);
    EXPECT_NEAR(travel.x, 0.0f, 1e-3f);
}

TEST_F(PhysicalBullets, AnUnhitBulletGoesBackToItsRingAfterFourSeconds) {
    GenericPhyBullet* bullet = Fire();
    // The two checks, at 3.9 s and at 4.1 s, close in on the end of the bullet's life from both
    // sides.
    engine.Step(195);  // 3.9 s
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    engine.Step(10);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bullet->lifeTime, 0.0f);
}

struct HitCase {
    const char* name;
    bool targetIsShooter;
    float expectedLife;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class BulletHits : public ::testing::TestWithParam<HitCase>, protected CombatTestField {};

TEST_P(BulletHits, DamageGoesToAnyoneButTheShooter) {
    MainCamera();
    MainCharacter* shooter = Soldier("Shooter", Vector3(0, 1, 0), AI::noAI);
    MainCharacter* other = Soldier("Other", Vector3(0, 1, 12), AI::noAI);
    engine.Step(1);
    GenericWeapon* weapon = shooter->GetActualWeapon();
    weapon->Damage = 30.0f;
    weapon->linkedMainCharacter = shooter;
    MainCharacter* target = GetParam().targetIsShooter ? shooter : other;
    // A second launch point behind the target aims the same bullet back at it.
    Transform* launch = shooter->GetActualWeaponLaunchZone();
    // The bullet starts 4 units before the target and flies towards +z, so at speed 90 it arrives
    // within about three steps.
    launch->SetPosition(target->transform()->position() + Vector3(0, 0, -4));
    launch->SetRotation(Quaternion::identity);
    shooter->aimEnabled = true;
    GenericPhyBullet* bullet = shooter->phyBulletList[0].get();
    bullet->gameObject()->SetActive(true);
    // A life of 4 s far outlasts the 0.5 s simulated below, so a bullet found inactive was ended
    // by the hit and not by its timer.
    bullet->ShootBullet(shooter, weapon, 4.0f, 0.0f, launch->rotation());
    engine.Step(25);
    EXPECT_FLOAT_EQ(target->life, GetParam().expectedLife);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());  // spent on the body
}

INSTANTIATE_TEST_SUITE_P(Targets, BulletHits,
                         ::testing::Values(HitCase{"AnotherCharacter", false, 70.0f},
                                           HitCase{"TheShooterItself", true, 100.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
