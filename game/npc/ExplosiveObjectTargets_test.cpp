/*
 * Sets up targets for blasts, gunfire and collisions, and checks what ExplosiveObject does to them
 * and to the counters and flags on the shared hub. The fixtures build an object inactive, set its
 * role, switch it on, then hurt it with ApplyDamage, a nearby barrel or a contact. Results are
 * read from the hub, from hit points and from which children are active. Many tests check just
 * before and just after a delay, so the lengths of the waits are part of what they prove.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/StoreKeys.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/CharacterRigTesting.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/PlayerRigTesting.h"

namespace {

// All bits are set, so a blast with this mask takes in every layer.
constexpr int kEverything = ~0;
constexpr int kTargetLayer = 13;
constexpr float kCarHitPoints = 100.0f;

class TargetsTest : public PlayerRig {
  protected:
    // The rig is built here, so a test can use the hub from its first line.
    void SetUp() override {
        PlayerRig::SetUp();
        Build();
    }

    // The false argument keeps the child's local transform, so a fresh child sits at its parent's
    // origin and moves with it.
    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }

    // A barrel that goes off next to `target` 0.2 s from now.
    void BlastNextTo(GameObject* target) {
        // The barrel has 1 hit point and takes 10, so one call sets it off. Its obstruction mask
        // is empty, so nothing can shield the target. The 0.3 s wait outlasts the 0.2 s delay, and
        // the damage is done when this returns.
        GameObject* go = GameObject::Create("Barrel");
        go->transform()->SetPosition(target->transform()->position() + Vector3(1.5f, 0, 0));
        auto* barrel = go->AddComponent<ExplosiveObject>();
        barrel->initialhitpoints = 1.0f;
        barrel->blastMask = LayerMask(kEverything);
        barrel->obstructionMask = LayerMask(0);
        Frames(1);
        barrel->ApplyDamage(10.0f);
        Seconds(0.3f);
    }

    // A target on the character layer, switched on after its set-up.
    template <class Setup>
    ExplosiveObject* Target(const char* name, const Vector3& at, Setup setup) {
        // The object stays inactive until setup has run, so its components are first enabled with
        // their role flags, children and hit points in place. The layer is set before setup, which
        // lets a caller replace it, as Car does.
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->SetLayer(kTargetLayer);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->size = Vector3(2, 2, 4);
        auto* target = go->AddComponent<ExplosiveObject>();
        setup(*go, *target);
        go->SetActive(true);
        Frames(1);
        return target;
    }

    // The body starts kinematic so that a test can see the destruction release it. The life bar
    // and its fill are separate objects: the bar is hidden as a whole, while the fill shows the
    // share of hit points left.
    ExplosiveObject* Truck() {
        return Target("Truck", Vector3(20, 1, 20), [this](GameObject& go, ExplosiveObject& t) {
            go.AddComponent<Rigidbody>()->isKinematic = true;
            t.truckobjective = true;
            t.lifebar = Child(&go, "Life Bar");
            t.life = Child(t.lifebar.get(), "Fill")->AddComponent<Image>();
        });
    }

    // A player car: children 0..6 intact, 7 wreck, 8 smoke, 9 icon.
    ExplosiveObject* Car(bool missionVehicle = false) {
        // The respawn point must exist before Target runs the lambda, which reads it. The message
        // starts hidden, so finding it active later proves that the respawn showed it.
        respawnPoint = GameObject::Create("Respawn");
        respawnPoint->transform()->SetPosition(Vector3(-30, 1, 5));
        hub->respawnedcar = GameObject::Create("Respawned Message");
        hub->respawnedcar->SetActive(false);
        return Target("Car", Vector3(30, 1, 5), [this, missionVehicle](GameObject& go, ExplosiveObject& car) {
            go.SetTag("Usable");
            go.SetLayer(0);
            // The children are told apart by index alone, so their number and order must stay as
            // they are.
            for (int c = 0; c < 10; ++c) Child(&go, "Part " + std::to_string(c));
            go.transform()->GetChild(7)->gameObject()->SetActive(false);
            go.transform()->GetChild(8)->gameObject()->SetActive(false);
            // A mission car gets the flag that ties it to a hub counter and has no respawn point.
            // An ordinary car gets a respawn point and no flag.
            if (missionVehicle) go.AddComponent<VCXEnterExitCar>()->flatbedgold = true;
            car.detonatecar = true;
            car.initialhitpoints = kCarHitPoints;
            if (!missionVehicle) car.respawn = respawnPoint->transform();
        });
    }

    // Reads the child's own switch, so the answer does not depend on whether the car itself is
    // active.
    static bool Shown(const ExplosiveObject* owner, int child) {
        return owner->transform()->GetChild(child)->gameObject()->activeSelf();
    }

    // Null until Car has run; tests compare the car's position with it afterwards.
    GameObject* respawnPoint = nullptr;
};

// The expected points are 350 plus 10 for each mission number: mission 4 gives 350 + 40 = 390,
// mission 23 gives 350 + 230 = 580.
struct TruckCase {
    const char* name;
    int number;
    float hitPoints;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes.
void PrintTo(const TruckCase& c, std::ostream* os) {
    *os << c.name;
}

class TruckHitPoints : public TargetsTest, public ::testing::WithParamInterface<TruckCase> {};

TEST_P(TruckHitPoints, GrowTenPerMissionNumber) {
    // The number is stored before the truck is built, because the truck takes its points from it
    // while it is being set up.
    KeyValueStore::SetInt(StoreKeys::kRealMission, GetParam().number);
    ExplosiveObject* truck = Truck();
    EXPECT_FLOAT_EQ(truck->hitPoints, GetParam().hitPoints);
    // The starting value has to grow as well, since the life bar shows hitPoints divided by it.
    EXPECT_FLOAT_EQ(truck->initialhitpoints, GetParam().hitPoints);
}

// The generator puts the case name into the test name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, TruckHitPoints,
                         ::testing::Values(TruckCase{"NoCampaign", 0, 350.0f},
                                           TruckCase{"Mission4", 4, 390.0f},
                                           TruckCase{"Mission23", 23, 580.0f}),
                         [](const ::testing::TestParamInfo<TruckCase>& info) {
                             return std::string(info.param.name);
                         });

// Each blast costs the truck 50 points. Seven take 350 of its 390 and leave 40, so the eighth
// destroys it.
TEST_F(TargetsTest, EightBlastsDestroyTheTruckOfMissionFour) {
    KeyValueStore::SetInt(StoreKeys::kRealMission, 4);
    ExplosiveObject* truck = Truck();
    // The truck is counted a second after it appears; with a shorter wait the counter would still
    // be 0, and its later fall could not be seen.
    Seconds(1.1f);
    EXPECT_EQ(hub->truckobjective, 1) << "counted a second after it appeared";
    for (int i = 0; i < 7; ++i) BlastNextTo(truck->gameObject());
    EXPECT_FLOAT_EQ(truck->hitPoints, 40.0f);
    EXPECT_NEAR(truck->life->fillAmount(), 40.0f / 390.0f, 1e-4f);
    EXPECT_FALSE(truck->detonated);
    BlastNextTo(truck->gameObject());
    EXPECT_TRUE(truck->detonated);
    EXPECT_EQ(hub->truckobjective, 0);
    EXPECT_FALSE(truck->lifebar->activeSelf());
    EXPECT_FALSE(truck->GetComponent<Rigidbody>()->isKinematic) << "thrown up";
    // A further blast on the destroyed truck must not lower the counter again, which would make it
    // -1.
    BlastNextTo(truck->gameObject());
    EXPECT_EQ(hub->truckobjective, 0) << "destroyed once";
    Seconds(1.0f);
    EXPECT_FALSE(truck->gameObject()->activeSelf());
    // The body is kinematic again once the truck is hidden, so the same object can be shown later
    // standing still.
    EXPECT_TRUE(truck->GetComponent<Rigidbody>()->isKinematic);
}

TEST_F(TargetsTest, ATruckShownAgainIsWholeAndCountsAgain) {
    ExplosiveObject* truck = Truck();
    Seconds(1.1f);
    // Ten points are less than the 50 of one blast, which spares the test the long series of
    // barrels.
    truck->hitPoints = 10.0f;
    BlastNextTo(truck->gameObject());
    Seconds(1.0f);
    ASSERT_FALSE(truck->gameObject()->activeSelf());
    // No frame runs between this call and the checks below, so the enabling itself must restore
    // the state.
    truck->gameObject()->SetActive(true);
    EXPECT_FALSE(truck->detonated);
    EXPECT_FALSE(truck->deadobj);
    EXPECT_FLOAT_EQ(truck->hitPoints, 350.0f);
    Seconds(1.1f);
    // The count went from 1 to 0 with the destruction and is 1 again; a value of 2 would mean that
    // the destruction had not been subtracted.
    EXPECT_EQ(hub->truckobjective, 1);
}

// Two blasts reach the boss inside its removal delay: it dies once.
TEST_F(TargetsTest, TheBossCountsOneKillForTwoBlasts) {
    // The look is child 0 of the boss, and below it the living body is child 0 and the dead one
    // child 1. The test reaches the dead look by these positions.
    ExplosiveObject* boss = Target("Boss", Vector3(-20, 1, 20), [this](GameObject& go, ExplosiveObject& t) {
        t.vip = true;
        GameObject* look = Child(&go, "Body");
        look->AddComponent<Animator>();
        Child(look, "Alive");
        Child(look, "Dead")->SetActive(false);
    });
    Seconds(1.1f);
    ASSERT_EQ(hub->vip, 1);
    // The barrels are made by hand because BlastNextTo waits 0.3 s for each blast, and here both
    // must go off together.
    GameObject* barrels[2];
    for (GameObject*& b : barrels) {
        b = GameObject::Create("Barrel");
        b->transform()->SetPosition(boss->transform()->position() + Vector3(1.5f, 0, 0));
        auto* barrel = b->AddComponent<ExplosiveObject>();
        barrel->initialhitpoints = 1.0f;
        barrel->blastMask = LayerMask(kEverything);
    }
    Frames(1);
    for (GameObject* b : barrels) b->GetComponent<ExplosiveObject>()->ApplyDamage(10.0f);
    // Both blasts come after 0.2 s. The counter must then read 0; counting each blast would give
    // -1.
    Seconds(0.25f);
    EXPECT_EQ(hub->vip, 0);
    EXPECT_TRUE(boss->transform()->GetChild(0)->GetChild(1)->gameObject()->activeSelf()) << "the dead look";
    Seconds(0.2f);
    // By 0.45 s after the damage the removal delay has run out as well.
    EXPECT_FALSE(boss->gameObject()->activeSelf());
}

// The first hit leaves 100 - 60 = 40 points, below half, so smoke shows. The second takes 50 more
// than the car can bear down to zero, and it becomes a wreck within the call, without a frame in
// between.
TEST_F(TargetsTest, AParkedCarSmokesThenWrecksAndComesBackTenSecondsLater) {
    ExplosiveObject* car = Car();
    car->ApplyDamage(60.0f);
    EXPECT_TRUE(Shown(car, 8)) << "smoke below half";
    EXPECT_FALSE(car->die);
    car->ApplyDamage(50.0f);
    EXPECT_TRUE(car->die);
    EXPECT_EQ(car->gameObject()->tag(), "Untagged");
    EXPECT_FALSE(Shown(car, 0));
    EXPECT_TRUE(Shown(car, 7));
    EXPECT_FALSE(Shown(car, 9));
    // A hit on a wreck must neither revive it nor start its sequence over; the timing checks below
    // still count from the first wrecking.
    car->ApplyDamage(50.0f);
    EXPECT_TRUE(car->die) << "a wreck takes no more damage steps";
    // The checks at 9.8 s and 10.2 s enclose the ten seconds of the respawn.
    Seconds(9.8f);
    EXPECT_TRUE(car->die);
    Seconds(0.4f);
    EXPECT_FALSE(car->die);
    EXPECT_EQ(car->gameObject()->tag(), "Usable");
    EXPECT_TRUE(Shown(car, 0));
    EXPECT_FALSE(Shown(car, 7));
    EXPECT_FALSE(Shown(car, 8));
    EXPECT_TRUE(Shown(car, 9));
    EXPECT_FLOAT_EQ(car->hitPoints, kCarHitPoints);
    EXPECT_EQ(car->transform()->position(), respawnPoint->transform()->position());
    EXPECT_TRUE(hub->respawnedcar->activeSelf()) << "the respawned message";
}

// The car is damaged but not wrecked, so 80 points turning into 100 shows that a reset also
// repairs. The waits of 3.8 s and 4.2 s enclose the four seconds, and the message stays hidden
// because it belongs to the return of a wreck.
TEST_F(TargetsTest, AResetCarIsBackAtItsPointFourSecondsLaterWithoutTheMessage) {
    ExplosiveObject* car = Car();
    car->ApplyDamage(20.0f);
    car->resetcar();
    Seconds(3.8f);
    EXPECT_NE(car->transform()->position(), respawnPoint->transform()->position());
    Seconds(0.4f);
    EXPECT_EQ(car->transform()->position(), respawnPoint->transform()->position());
    EXPECT_FLOAT_EQ(car->hitPoints, kCarHitPoints);
    EXPECT_FALSE(hub->respawnedcar->activeSelf());
}

TEST_F(TargetsTest, AWreckedMissionCarLowersItsCounterAndGoesASecondLater) {
    ExplosiveObject* car = Car(true);
    // The counter is set by hand so that its fall to 0 can be seen.
    hub->flatbedgold = 1;
    // Damage equal to the hit points is enough, as zero already counts as wrecked.
    car->ApplyDamage(kCarHitPoints);
    EXPECT_EQ(hub->flatbedgold, 0);
    Seconds(0.9f);
    EXPECT_TRUE(car->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(car->gameObject()->activeSelf());
    // The points are full again although the car is hidden, so it can be shown again whole.
    EXPECT_FLOAT_EQ(car->hitPoints, kCarHitPoints);
}

// Builds the plane under a flight object that carries the animation, and hands that parent back
// through flight, since the whole flight is what leaves. The body is child 0 of the plane and the
// fire child 0 of the body. No Rigidbody is added to the body here; the one the shooting-down test
// finds comes from the plane's own fall.
ExplosiveObject* Airplane(TargetsTest& t, GameObject*& flight) {
    flight = GameObject::Create("Flight");
    flight->AddComponent<Animation>();
    GameObject* plane = GameObject::Create("Airplane");
    plane->SetActive(false);
    plane->transform()->SetParent(flight->transform(), false);
    plane->SetLayer(kTargetLayer);
    plane->AddComponent<BoxCollider>()->size = Vector3(4, 4, 30);
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(plane->transform(), false);
    GameObject* fire = GameObject::Create("Fire");
    fire->transform()->SetParent(body->transform(), false);
    auto* target = plane->AddComponent<ExplosiveObject>();
    target->airplane = true;
    plane->SetActive(true);
    (void)t;
    return target;
}

TEST_F(TargetsTest, AnAirplaneNotShotDownLeavesAfterFortySeconds) {
    GameObject* flight = nullptr;
    ExplosiveObject* plane = Airplane(*this, flight);
    Frames(1);
    // No hit points were set above, so these 100 are what an airplane gets by itself.
    EXPECT_FLOAT_EQ(plane->hitPoints, 100.0f);
    EXPECT_FALSE(plane->transform()->GetChild(0)->GetChild(0)->gameObject()->activeSelf()) << "no fire";
    // The checks lie on either side of the forty seconds: the flight is there shortly before and
    // gone shortly after.
    Seconds(39.8f);
    EXPECT_TRUE(flight->activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(flight->activeSelf());
}

TEST_F(TargetsTest, AShotDownAirplaneFallsBurningAndStays) {
    GameObject* flight = nullptr;
    ExplosiveObject* plane = Airplane(*this, flight);
    Frames(1);
    // One blast is enough for an airplane, unlike the truck, which loses only 50 points to each.
    BlastNextTo(plane->gameObject());
    EXPECT_TRUE(plane->detonated);
    Transform* body = plane->transform()->GetChild(0);
    EXPECT_FALSE(body->gameObject()->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(body->GetChild(0)->gameObject()->activeSelf());
    // This runs past the forty seconds, so a flight that is still active proves that being shot
    // down cancels the departure.
    Seconds(40.5f);
    EXPECT_TRUE(flight->activeSelf());
}

// The first three flags describe the set-up and the last two the expected hub flags. A false
// goldVolume means the rescue volume, and a false goldCar the van with the hostages.
struct TriggerCase {
    const char* name;
    bool goldVolume;
    bool goldCar;
    bool finished;
    bool goldfinal;
    bool rescuefinal;
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class MissionTrigger : public TargetsTest, public ::testing::WithParamInterface<TriggerCase> {};

// Carries a car into a mission volume and reads both hub flags, so a wrong car and a flag set for
// the wrong mission both show up.
TEST_P(MissionTrigger, OnlyTheRightCarEndsTheDrive) {
    const TriggerCase& c = GetParam();
    hub->finishmission = c.finished;
    GameObject* volume = GameObject::Create("Volume");
    volume->transform()->SetPosition(Vector3(40, 1, 40));
    auto* box = volume->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vector3(10, 4, 10);
    auto* point = volume->AddComponent<ExplosiveObject>();
    point->enterfinalgold = c.goldVolume;
    point->enterfinalrescue = !c.goldVolume;
    Frames(1);
    GameObject* car = GameObject::Create("Car");
    car->SetTag("Usable");
    // The car starts 29 above the volume, whose box reaches only 2 up and down from its centre, so
    // it is not yet inside.
    car->transform()->SetPosition(Vector3(40, 30, 40));
    auto* body = car->AddComponent<Rigidbody>();
    // Without gravity the car neither falls into the volume early nor drops out of it later.
    body->useGravity = false;
    auto* enter = car->AddComponent<VCXEnterExitCar>();
    enter->flatbedgold = c.goldCar;
    enter->vanhostages = !c.goldCar;
    // The collider and its tag sit on a child, while the body and the mission flags sit on the
    // root, so the volume has to get from one to the other.
    GameObject* model = GameObject::Create("CarModel");
    model->SetTag("CarModel");
    model->transform()->SetParent(car->transform(), false);
    model->AddComponent<BoxCollider>()->size = Vector3(2, 1.5f, 4);
    Frames(2);
    // Moving the car in after two frames outside makes this a real entry into a volume that is
    // already running.
    car->transform()->SetPosition(Vector3(40, 1, 40));
    Seconds(0.2f);
    EXPECT_EQ(hub->goldfinal, c.goldfinal);
    EXPECT_EQ(hub->rescuefinal, c.rescuefinal);
}

// A flag is expected only where car and volume belong together and the mission is unfinished. The
// two crossed pairs and the finished mission expect none.
INSTANTIATE_TEST_SUITE_P(
    Table, MissionTrigger,
    ::testing::Values(TriggerCase{"GoldTruckAtTheHidingPoint", true, true, false, true, false},
                      TriggerCase{"PrisonersAtTheHidingPoint", true, false, false, false, false},
                      TriggerCase{"PrisonersAtTheExtraction", false, false, false, false, true},
                      TriggerCase{"GoldTruckAtTheExtraction", false, true, false, false, false},
                      TriggerCase{"AfterTheDelivery", true, true, true, false, false}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A driven car's front trigger touching what stands before it.
class CarContactTest : public TargetsTest {
  protected:
    // The car stands where the tests put their victim, so its front trigger overlaps it from the
    // start. The disabled controller does not drive; runcar and the velocity are set by hand to
    // say whether the car moves and how fast.
    ExplosiveObject* DrivenCar(bool moving, const Vector3& velocity) {
        GameObject* car = GameObject::Create("Driven Car");
        car->SetActive(false);
        car->SetTag("Usable");
        car->transform()->SetPosition(Vector3(0, 1, 30));
        auto* body = car->AddComponent<Rigidbody>();
        body->useGravity = false;
        auto* model = car->AddComponent<VCXCarControllerV2>();
        model->SetEnabled(false);
        model->runcar = moving;
        GameObject* front = Child(car, "Run Over");
        front->AddComponent<BoxCollider>()->isTrigger = true;
        front->GetComponent<BoxCollider>()->size = Vector3(2, 2, 2);
        auto* health = car->AddComponent<ExplosiveObject>();
        health->detonatecar = true;
        health->initialhitpoints = kCarHitPoints;
        car->SetActive(true);
        health->explosiveon = true;
        body->SetVelocity(velocity);
        return health;
    }
};

// A speed of 12 does 12 damage, so 100 points become 88. Two frames of overlap must not add up to
// more than this one hit.
TEST_F(CarContactTest, AMovingCarHurtsABodyPartByItsSpeedAsThePlayersHit) {
    CharacterDamage* zombie =
        MakeCharacter([](AI& ai) { ai.zombie = true; }, 100.0f, false, Vector3(0, 1, 30));
    Frames(1);
    DrivenCar(true, Vector3(12, 0, 0));
    Frames(2);
    EXPECT_NEAR(zombie->hitPoints, 88.0f, 0.5f) << "12 damage, not an explosion's 101-fold";
}

// The overlap is the same as for the moving car; only runcar and the velocity differ, so the
// contact alone must do no harm.
TEST_F(CarContactTest, AStandingCarHurtsNobody) {
    CharacterDamage* zombie =
        MakeCharacter([](AI& ai) { ai.zombie = true; }, 100.0f, false, Vector3(0, 1, 30));
    Frames(1);
    DrivenCar(false, Vector3::zero);
    Frames(2);
    EXPECT_FLOAT_EQ(zombie->hitPoints, 100.0f);
}

TEST_F(CarContactTest, ACarBreaksThePropItTouches) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition(Vector3(0, 1, 30));
    crate->AddComponent<BoxCollider>()->size = Vector3(1, 1, 1);
    auto* prop = crate->AddComponent<BreakableObject>();
    Frames(1);
    // The car stands still here, so breaking a prop depends on touch and not on speed.
    DrivenCar(false, Vector3::zero);
    Frames(2);
    EXPECT_TRUE(prop->broken);
}

}  // namespace
