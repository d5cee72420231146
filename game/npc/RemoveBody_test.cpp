#include "game/npc/RemoveBody.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "game/npc/ArrowObject.h"
#include "game/npc/CharacterRigTesting.h"
#include "game/npc/DestroyAfterTime.h"

namespace {

struct StayCase {
    const char* name;
    bool vehicle;
    float timeScale;
    float stayRealSeconds;  // of real time from the kill until the body goes
};

void PrintTo(const StayCase& c, std::ostream* os) {
    *os << c.name;
}

class BodyStay : public CharacterRig, public ::testing::WithParamInterface<StayCase> {};

// A body stays 1.5 s of game time (a vehicle 1 s), so slow motion stretches its stay in real time; then it
// is put back at its local origin and switched off.
TEST_P(BodyStay, BodyGoesAfterItsStay) {
    const StayCase& c = GetParam();
    BuildWorld();
    GameObject* spawnPoint = GameObject::Create("Spawn point");
    CharacterDamage* zombie = Character([](AI& a) { a.zombie = true; }, 10.0f);
    zombie->transform()->SetParent(spawnPoint->transform(), true);
    zombie->GetComponent<RemoveBody>()->vehicle = c.vehicle;
    Frames(1);
    Time::SetTimeScale(c.timeScale);
    Shoot(zombie, 10.0f);
    Seconds(c.stayRealSeconds - 0.1f);
    EXPECT_TRUE(zombie->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(zombie->gameObject()->activeSelf());
    EXPECT_EQ(zombie->transform()->localPosition(), Vector3::zero);
    Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(Characters, BodyStay,
                         ::testing::Values(StayCase{"Zombie", false, 1.0f, 1.5f},
                                           StayCase{"Vehicle", true, 1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class RemovalTest : public CharacterRig {};

// A character handed out again is not taken by the removal of its earlier life, whatever its removeBody says.
TEST_F(RemovalTest, ReusedCharacterStays) {
    BuildWorld();
    CharacterDamage* zombie = Character([](AI& a) { a.zombie = true; }, 10.0f);
    zombie->removeBody = false;
    Frames(1);
    Shoot(zombie, 10.0f);
    Seconds(1.6f);
    ASSERT_FALSE(zombie->gameObject()->activeSelf());
    zombie->gameObject()->SetActive(true);
    zombie->hitPoints = 10.0f;  // as its spawner sets it
    Seconds(3.0f);
    EXPECT_TRUE(zombie->gameObject()->activeSelf());
}

// Arrows stuck in the body drop out, ready to be picked up, when the body goes.
TEST_F(RemovalTest, StuckArrowsFallFree) {
    BuildWorld();
    CharacterDamage* zombie = Character([](AI& a) { a.zombie = true; }, 10.0f);
    GameObject* arrowObj = GameObject::Create("Arrow");
    arrowObj->transform()->SetParent(zombie->transform(), false);
    auto* arrow = arrowObj->AddComponent<ArrowObject>();
    arrow->myRigidbody = arrowObj->AddComponent<Rigidbody>();
    arrow->myRigidbody->isKinematic = true;
    arrow->myBoxCol = arrowObj->AddComponent<BoxCollider>();
    arrow->myBoxCol->isTrigger = true;
    arrowObj->SetActive(false);
    Frames(1);
    Shoot(zombie, 10.0f);
    Seconds(1.6f);
    EXPECT_EQ(arrowObj->transform()->parent(), nullptr);
    EXPECT_EQ(arrowObj->tag(), "Usable");
    EXPECT_TRUE(arrow->falling);
    EXPECT_FALSE(arrow->myRigidbody->isKinematic);
    EXPECT_FALSE(arrow->myBoxCol->isTrigger);
}

TEST_F(RemovalTest, GunPickupStaysInTheWorld) {
    BuildWorld();
    CharacterDamage* zombie = Character([](AI& a) { a.zombie = true; }, 10.0f);
    GameObject* gun = GameObject::Create("Dropped gun");
    gun->transform()->SetParent(zombie->transform(), false);
    zombie->GetComponent<RemoveBody>()->GunPickup = gun;
    Frames(1);
    Shoot(zombie, 10.0f);
    Seconds(1.6f);
    EXPECT_EQ(gun->transform()->parent(), nullptr);
    EXPECT_TRUE(gun->activeInHierarchy());
}

// Slow motion stretches the stay: at a tenth of the speed a body stays 15 s of real time.
TEST(TimedRemoval, SlowMotionStretchesTheBodysStay) {
    Engine engine;
    GameObject* body = GameObject::Create("Body");
    auto* removal = body->AddComponent<RemoveBody>();
    removal->SetEnabled(false);
    engine.Step(1);
    Time::SetTimeScale(0.1f);
    removal->SetEnabled(true);
    engine.Step(60 * 15 - 6);
    EXPECT_TRUE(body->activeSelf());
    engine.Step(12);
    EXPECT_FALSE(body->activeSelf());
    Time::SetTimeScale(1.0f);
}

TEST(TimedRemoval, DestroysAfterItsWait) {
    Engine engine;
    GameObject* soon = GameObject::Create("Soon");
    soon->AddComponent<DestroyAfterTime>();
    GameObject* later = GameObject::Create("Later");
    later->AddComponent<DestroyAfterTime>()->waitTime = 2.0f;
    Ref<GameObject> soonRef(soon), laterRef(later);
    engine.Step(2);
    EXPECT_FALSE(soonRef) << "a wait of 0 ends next frame";
    engine.Step(110);
    EXPECT_TRUE(laterRef);
    engine.Step(14);
    EXPECT_FALSE(laterRef);
}

}  // namespace
