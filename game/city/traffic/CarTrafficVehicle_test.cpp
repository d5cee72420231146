/*
 * Checks the traffic car on a small rig: its speed and the traffic count at enable, taxi
 * registration, contacts with cars and the player, its look, wrecking and recovery, and the night
 * lights. The tests switch on copies of a template through Enabled, which goes by way of Copy, and
 * then read public fields of the car and of the player. Contacts are made by calling
 * OnTriggerEnter directly, while timed behaviour is reached by letting the rig run for some
 * seconds or frames.
 */
#include "game/city/traffic/CarTrafficVehicle.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/city/traffic/TrafficRigTesting.h"

namespace {

class TrafficCar : public TrafficRig {
  protected:
    // A pooled copy of a template, switched on as a lane does it.
    CarTrafficVehicle* Copy(const std::string& tag) {
        // The copy is inactive like its template, which leaves room to set canBeEnabled before
        // SetActive enables it.
        GameObject* copy = Object::Instantiate(Template(tag)->gameObject(), container->transform(), false);
        auto* car = copy->GetComponent<CarTrafficVehicle>();
        car->canBeEnabled = true;
        return car;
    }
    CarTrafficVehicle* Enabled(const std::string& tag) {
        CarTrafficVehicle* car = Copy(tag);
        car->gameObject()->SetActive(true);
        return car;
    }
    BoxCollider* Box(GameObject* go) const { return go->GetComponent<BoxCollider>(); }
};

// ---- top speed by the traffic already counted ----

struct SpeedCase {
    const char* name;
    int carsBefore;
    float topSpeed;
};

std::ostream& operator<<(std::ostream& os, const SpeedCase& c) {
    return os << c.name;
}

class TrafficCarSpeed : public TrafficCar, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(TrafficCarSpeed, ANewCarStartsSlowerTheMoreCarsAreAbout) {
    // The top speed falls by one for each car already counted, from 19 on an empty road to 15 with
    // four, and stays there: forty cars give 15 too.
    fps->trafficcars = GetParam().carsBefore;
    CarTrafficVehicle* car = Enabled("path1");
    EXPECT_FLOAT_EQ(car->impostorMaxSpeed, GetParam().topSpeed);
    EXPECT_EQ(fps->trafficcars, GetParam().carsBefore + 1);
    car->gameObject()->SetActive(false);
    EXPECT_EQ(fps->trafficcars, GetParam().carsBefore);
    // Switching off returns the place in the count and also resets the speed, which goes to 90
    // whatever the car started with.
    EXPECT_FLOAT_EQ(car->impostorMaxSpeed, 90.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, TrafficCarSpeed,
                         ::testing::Values(SpeedCase{"EmptyRoad", 0, 19.0f}, SpeedCase{"OneCar", 1, 18.0f},
                                           SpeedCase{"TwoCars", 2, 17.0f}, SpeedCase{"ThreeCars", 3, 16.0f},
                                           SpeedCase{"FourCars", 4, 15.0f}, SpeedCase{"Forty", 40, 15.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the cap, the taxis ----

// Past 99 counted cars a new car leaves again at once; its pool stays open for later.
TEST_F(TrafficCar, PastTheCapACarLeavesButItsPoolStaysOpen) {
    fps->inittraffic = true;
    fps->trafficcars = 99;
    CarTrafficVehicle* car = Enabled("path1");
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_TRUE(container->activeSelf());
    EXPECT_EQ(fps->trafficcars, 99);
    // With room again the same car can be switched on, which shows that the refusal was not
    // lasting.
    fps->trafficcars = 10;
    car->canBeEnabled = true;
    car->gameObject()->SetActive(true);
    EXPECT_TRUE(car->gameObject()->activeSelf());
}

// A taxi near the player stays known while any taxi is switched on, not just the last one enabled.
TEST_F(TrafficCar, TaxiNearStaysSetUntilTheLastTaxiIsSwitchedOff) {
    CarTrafficVehicle* a = Enabled("taxi");
    CarTrafficVehicle* b = Enabled("taxi");
    EXPECT_TRUE(fps->taxinear);
    a->gameObject()->SetActive(false);
    EXPECT_TRUE(fps->taxinear);
    EXPECT_FLOAT_EQ(a->impostorMaxSpeed, 599.0f);
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(fps->taxinear);
}

TEST_F(TrafficCar, OnlyTheFirstFourTaxisRegisterWithThePlayer) {
    std::vector<CarTrafficVehicle*> taxis;
    for (int i = 0; i < 6; ++i) taxis.push_back(Enabled("taxi"));
    EXPECT_EQ(fps->taxinumber, 4);
    EXPECT_EQ(fps->taxi1.get(), taxis[0]->transform());
    EXPECT_EQ(fps->taxi4.get(), taxis[3]->transform());
    // A registered taxi's body moves to layer 2; the sixth taxi keeps layer 13 from AwakeExtended.
    EXPECT_EQ(taxis[0]->transform()->GetChild(1)->gameObject()->layer(), 2);
    EXPECT_EQ(taxis[5]->transform()->GetChild(1)->gameObject()->layer(), 13);
}

TEST_F(TrafficCar, ATaxiStopsForThePlayerAndHonksOncePerStop) {
    player->SetActive(false);
    CarTrafficVehicle* taxi = Enabled("taxi");
    taxi->taxitouchplayer();
    EXPECT_EQ(taxi->lastDetectedThing.get(), player->transform());
    EXPECT_FALSE(taxi->CanBeMovedBySpline());
    EXPECT_TRUE(taxi->claxon);
    EXPECT_TRUE(fps->claxonactive) << "the player's horn sounded";
    EXPECT_FLOAT_EQ(taxi->Impostor->GetComponent<AudioSource>()->pitch, 0.25f);
}

// Each contact with another car's body speeds a car up, but never past a bound.
TEST_F(TrafficCar, ContactsWithOtherCarsRaiseTheTopSpeedUpToABound) {
    CarTrafficVehicle* car = Enabled("path1");
    CarTrafficVehicle* other = Enabled("path1");
    const float start = car->impostorMaxSpeed;
    Collider* body = other->Impostor->GetComponent<BoxCollider>();
    car->OnTriggerEnter(*body);
    EXPECT_FLOAT_EQ(car->impostorMaxSpeed, start + 10.0f);
    // From 19 the contacts give 29, 39, 49, 59 and then 60, where the cap holds. The lower bound
    // below also rules out a car that stops gaining early.
    for (int i = 0; i < 50; ++i) car->OnTriggerEnter(*body);
    EXPECT_LE(car->impostorMaxSpeed, 60.0f);
    EXPECT_GE(car->impostorMaxSpeed, 55.0f);
}

// ---- the look ----

TEST_F(TrafficCar, EveryRideShowsOneWholeVehicle) {
    // Forty cars stay well below the cap of 99, so none of them is turned away.
    for (int i = 0; i < 40; ++i) {
        CarTrafficVehicle* car = Enabled("path1");
        Transform* body = car->ImpostorCarBody.get();
        ASSERT_NE(body, nullptr);
        int specials = 0;
        // Parts 0 to 3 make up the ordinary car and parts 4 to 8 are the special ones; a ride
        // shows either all of the first group or exactly one of the second.
        for (int part = 4; part <= 8; ++part)
            specials += body->GetChild(part)->gameObject()->activeSelf() ? 1 : 0;
        const bool ordinary = body->GetChild(0)->gameObject()->activeSelf();
        EXPECT_EQ(specials, ordinary ? 0 : 1) << "ride " << i;
        for (int part = 1; part < 4; ++part)
            EXPECT_EQ(body->GetChild(part)->gameObject()->activeSelf(), ordinary);
    }
}

// ---- the wreck ----

TEST_F(TrafficCar, AKnockedOutCarRecoversAfterThreeSeconds) {
    CarTrafficVehicle* car = Enabled("path1");
    GameObject* impostor = car->Impostor.get();
    GameObject* body = car->ImpostorCarBody->gameObject();
    // What a hit that knocks the car out does before it calls Initdelay: the body is thrown.
    car->destroyon = true;
    car->damagecar = 0;
    // Dynamic, heavy and moving upwards, so the body has left its rest place before the recovery
    // puts it back.
    auto* rb = body->GetComponent<Rigidbody>();
    rb->isKinematic = false;
    rb->mass = 100.0f;
    rb->SetVelocity(Vector3(0, 8, 0));
    car->Initdelay();
    // Initdelay swaps the boxes at once, before any time passes: the lane car's two go off and the
    // car body's own goes on.
    EXPECT_FALSE(Box(car->gameObject())->enabled());
    EXPECT_FALSE(Box(impostor)->enabled());
    EXPECT_TRUE(Box(body)->enabled());
    // Just short of the three seconds; the later step of 0.4 s brings the total to 3.2 and past
    // them.
    Seconds(2.8f);
    EXPECT_TRUE(car->destroyon);
    EXPECT_NE(body->transform()->localPosition(), Vector3(0, 0.05f, 0.602f)) << "thrown";
    Seconds(0.4f);
    EXPECT_FALSE(car->destroyon);
    EXPECT_EQ(car->damagecar, 15);
    EXPECT_TRUE(Box(car->gameObject())->enabled());
    EXPECT_TRUE(Box(impostor)->enabled());
    EXPECT_TRUE(Box(impostor)->isTrigger);
    EXPECT_FALSE(Box(body)->enabled());
    EXPECT_TRUE(rb->isKinematic);
    EXPECT_TRUE((body->transform()->localPosition() - Vector3(0, 0.05f, 0.602f)).magnitude() < 1e-4f);
}

TEST_F(TrafficCar, WithoutADrivableBodyMakeItRealLetsTheBodyFallWhereItIs) {
    CarTrafficVehicle* car = Enabled("path1");
    // The car has no usable drivable body here, so this takes the fallback: lane movement ends and
    // the car body turns into a solid rigidbody of mass 4.
    car->MakeItReal("test");
    EXPECT_FALSE(car->GetSplineMovementAllowed());
    auto* rb = car->ImpostorCarBody->gameObject()->GetComponent<Rigidbody>();
    EXPECT_FALSE(rb->isKinematic);
    EXPECT_FLOAT_EQ(rb->mass, 4.0f);
    EXPECT_FALSE(Box(car->ImpostorCarBody->gameObject())->isTrigger);
    car->Resurrect("test");
    EXPECT_TRUE(car->GetSplineMovementAllowed());
}

TEST_F(TrafficCar, TheWorkingDistanceIsUnlimitedForOneAskOnly) {
    CarTrafficVehicle* car = Enabled("path1");
    car->temporalInfiniteWorkingDistance = true;
    // The first ask uses the flag up, so the second gives the ordinary distance again.
    EXPECT_FLOAT_EQ(car->GetWorkingDistance(), 999999.0f);
    EXPECT_FLOAT_EQ(car->GetWorkingDistance(), 400.0f);
}

}  // namespace

namespace {

// The templates wait inactive: building one neither counts traffic nor registers a taxi.
TEST_F(TrafficCar, BuildingATemplateRegistersNothing) {
    Template("taxi");
    Template("path1");
    EXPECT_EQ(fps->taxinumber, 0);
    EXPECT_FALSE(fps->taxi1);
    EXPECT_EQ(fps->trafficcars, 0);
    EXPECT_FALSE(fps->taxinear);
}

}  // namespace

namespace {

// ---- meeting the player ----

class TrafficCarAndPlayer : public TrafficCar {
  protected:
    void SetUp() override {
        TrafficCar::SetUp();
        // OnTriggerEnter looks for FPSPlayer on the object of the collider it is given, so the
        // player needs a collider of its own to hand over.
        capsule = player->AddComponent<CapsuleCollider>();
    }
    CapsuleCollider* capsule = nullptr;
};

TEST_F(TrafficCarAndPlayer, APlayerOnFootWalkingIntoACarStopsItForASecondOnce) {
    CarTrafficVehicle* car = Enabled("path1");
    car->OnTriggerEnter(*capsule);
    EXPECT_TRUE(car->claxon);
    EXPECT_FLOAT_EQ(car->impostorMaxSpeed, 0.0f);
    Seconds(0.5f);
    car->OnTriggerEnter(*capsule);  // the same contact: no second horn, no new stop
    // 1.1 s after the first contact the stop is over. Had the second contact restarted it at 0.5
    // s, the speed would stay 0 until 1.5 s.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(car->impostorMaxSpeed, 25.0f);
    car->OnTriggerExit(*capsule);
    EXPECT_FALSE(car->claxon);
}

TEST_F(TrafficCarAndPlayer, ADrivingPlayerOrATaxiMeetsNoReaction) {
    CarTrafficVehicle* car = Enabled("path1");
    const float speed = car->impostorMaxSpeed;
    fps->driving = true;
    car->OnTriggerEnter(*capsule);
    EXPECT_FALSE(car->claxon);
    EXPECT_FLOAT_EQ(car->impostorMaxSpeed, speed);
    // The player is on foot again, so being a taxi is what prevents the reaction below.
    fps->driving = false;
    CarTrafficVehicle* taxi = Enabled("taxi");
    taxi->OnTriggerEnter(*capsule);
    EXPECT_FALSE(taxi->claxon);
}

TEST_F(TrafficCar, NightLightsShowATenthOfASecondAfterAnEnableAtNight) {
    fps->night = true;
    CarTrafficVehicle* car = Enabled("path1");
    GameObject* lights = car->Impostor->transform()->GetChild(1)->gameObject();
    EXPECT_FALSE(lights->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(lights->activeSelf());
    // The lights follow the night flag at each enable, so the same car comes back dark by day.
    fps->night = false;
    car->gameObject()->SetActive(false);
    car->gameObject()->SetActive(true);
    Seconds(0.2f);
    EXPECT_FALSE(lights->activeSelf());
}

// The car body blocks a walking player half of each second and never a driving one.
TEST_F(TrafficCar, TheBodyBlocksAWalkingPlayerHalfTheTime) {
    CarTrafficVehicle* car = Enabled("path1");
    BoxCollider* body = Box(car->ImpostorCarBody->gameObject());
    int solid = 0;
    // Sampled frame by frame over four seconds; half of that is two seconds' worth, with three
    // frames allowed for where the cycle happens to start.
    for (int i = 0; i < 4 * kFps; ++i) {
        Frames(1);
        solid += body->enabled() ? 1 : 0;
    }
    EXPECT_NEAR(solid, 2 * kFps, 3);
    fps->driving = true;
    // Lets more than a whole one-second cycle run out, so that no solid phase begun on foot is
    // still counted.
    Seconds(1.2f);
    for (int i = 0; i < 2 * kFps; ++i) {
        Frames(1);
        EXPECT_FALSE(body->enabled());
    }
}

}  // namespace
