#include "game/weapons/ShellEjection.h"

#include <gtest/gtest.h>

#include "game/weapons/WeaponRigTesting.h"

namespace {

// Counts the contacts a shell makes, beside the shell's own landing sound.
class ContactCounter : public Behaviour {
  public:
    int contacts = 0;
    void OnCollisionEnter(const Collision&) override { ++contacts; }
};

// The armed player with a shell pool: shells drop onto the ground beside the player.
class ShellTest : public WeaponRig {
  protected:
    void SetUp() override {
        WeaponRig::SetUp();
        BuildArmed({1, 3}, 4, [&] { shellTemplate = AddShellPool(); });
        gun = behaviours[3];
        gun->shellRBPoolIndex = kShellPool;
    }
    // Takes a shell from the pool 0.3 m above the ground and arms it, as the firing code does.
    ShellEjection* Eject() {
        GameObject* obj =
            KelObjectPool::instance->SpawnPooledObj(kShellPool, Vector3(2, 0.3f, 2), Quaternion::identity);
        EXPECT_NE(obj, nullptr);
        auto* shell = obj->GetComponent<ShellEjection>();
        shell->WeaponBehaviorComponent = gun;
        shell->RigidbodyComponent = obj->GetComponent<Rigidbody>();
        shell->InitializeShell();
        return shell;
    }

    GameObject* shellTemplate = nullptr;
    WeaponBehavior* gun = nullptr;
};

// A shell lives 0.75 s and then goes back under the pool object, inactive.
TEST_F(ShellTest, ReturnsToItsPoolAfterItsLife) {
    ShellEjection* shell = Eject();
    const float ejected = Time::time();
    while (Time::time() < ejected + 0.7f) Frames(1);
    EXPECT_TRUE(shell->gameObject()->activeSelf());
    while (Time::time() < ejected + 0.8f) Frames(1);
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    EXPECT_EQ(shell->transform()->parent(), KelObjectPool::instance->transform());
}

// A shell that touches the ground twice sounds once; the same shell ejected again sounds again.
TEST_F(ShellTest, OneLandingSoundPerEjection) {
    ShellEjection* shell = Eject();
    auto* counter = shell->gameObject()->AddComponent<ContactCounter>();
    const int before = SoundsPlayed();
    Seconds(0.35f);
    ASSERT_GE(counter->contacts, 1) << "the shell lands on the ground";
    shell->GetComponent<Rigidbody>()->SetPosition(Vector3(2, 0.3f, 2));  // a bounce
    Seconds(0.3f);
    EXPECT_GE(counter->contacts, 2);
    EXPECT_EQ(SoundsPlayed() - before, 1);
    Seconds(0.3f);
    ASSERT_FALSE(shell->gameObject()->activeSelf());
    ASSERT_EQ(Eject(), shell) << "a pool of one hands out the same shell";
    Seconds(0.4f);
    EXPECT_EQ(SoundsPlayed() - before, 2);
}

TEST_F(ShellTest, ShellWithoutSoundsLandsSilently) {
    ShellEjection* shell = Eject();
    shell->shellSounds.clear();
    const int before = SoundsPlayed();
    Seconds(0.6f);
    EXPECT_EQ(SoundsPlayed(), before);
    EXPECT_FALSE(shell->soundState);
}

}  // namespace
