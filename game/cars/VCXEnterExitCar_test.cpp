/*
 * Exercises getting in and out of a car, crashes, pushes, ground tags and settling, on a scene
 * stepped in simulated time. Tests build the scene with BuildParked, act through PickUpItem for
 * entry and the panel's down() for exit, then step frames and read state from the door, car model,
 * bodies and player. Entry and exit finish over several frames, so where a check sits between two
 * waits decides what it proves. The crash, ground and settling fixtures derive from CarDoor and
 * share its scene.
 */
#include "game/cars/VCXEnterExitCar.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/cars/CarCameraRigTesting.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/player/FPSPlayer.h"

namespace {

// A parked car with its door, the car-camera object, a player (body, capsule and hub, whose own steps
// stay off: only its flags are read) and the driving panel.
class CarDoor : public CarCameraRig {
  protected:
    // The tune callback runs right after the door is added, ahead of the frames that settle the
    // car, so a test can choose the door's settings first. With settle true the call also steps
    // 5.5 s, past the 5 s of settling; with false that time is left to the test.
    void BuildParked(bool settle = true, const std::function<void(VCXEnterExitCar&)>& tune = {}) {
        Build([&](VCXCarControllerV2& m) {
            door = m.gameObject()->AddComponent<VCXEnterExitCar>();
            door->activated = true;  // as if the activation zone around the player had woken it
            if (tune) tune(*door);
        });
        AddConfig();
        BuildCameraObject(false);
        player = GameObject::Create("Player");
        player->transform()->SetPosition({-4, 1, 0});
        playerBody = player->AddComponent<Rigidbody>();
        playerBody->mass = 70.0f;
        playerBody->constraints = RigidbodyConstraints::FreezeRotation;
        capsule = player->AddComponent<CapsuleCollider>();
        fps = player->AddComponent<FPSPlayer>();
        fps->SetEnabled(false);
        weapons = GameObject::Create("Weapons");
        GameObject* panel = GameObject::Create("VCXCanvas");
        buttons = panel->AddComponent<VCXMobileButtons>();
        buttons->SetEnabled(false);
        // Wired by hand after Build, because the camera object, player and weapons are created
        // later than the door.
        door->carCamera = rig;
        door->player = player;
        door->fps = fps;
        door->fpsweapons = weapons;
        model->playerObj = player;  // no "Main Camera" here to find the player through
        if (settle) Seconds(5.5f);
    }

    // Half a second is well past the tenth of a second after which the car accepts input, so
    // callers start with a drivable car.
    void GetIn() {
        door->PickUpItem();
        Seconds(0.5f);
    }

    // Seated means parented to the car itself and within a millimetre of local (0, 1, 0); a player
    // merely standing close by fails the parent check.
    bool Seated() const {
        const Vector3 local = player->transform()->localPosition();
        return player->transform()->parent() == car->transform() &&
               (local - Vector3(0, 1, 0)).magnitude() < 1e-3f;
    }

    VCXEnterExitCar* door = nullptr;
    GameObject* player = nullptr;
    Rigidbody* playerBody = nullptr;
    CapsuleCollider* capsule = nullptr;
    FPSPlayer* fps = nullptr;
    GameObject* weapons = nullptr;
    VCXMobileButtons* buttons = nullptr;
};

// The flags, both bodies and the camera are checked before a frame has run, so PickUpItem must
// switch them itself; input, seat and weapons are checked after the delay.
TEST_F(CarDoor, GettingInSeatsThePlayerAndTakesInputATenthOfASecondLater) {
    BuildParked();
    // The starting state matters: a settled car is frozen with its model off, so the later
    // expectations show a real change.
    ASSERT_TRUE(body->isKinematic);
    ASSERT_FALSE(model->enabled());
    door->PickUpItem();
    EXPECT_TRUE(door->getincar);
    EXPECT_TRUE(fps->driving);
    EXPECT_TRUE(model->enabled());
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(playerBody->isKinematic);
    EXPECT_FALSE(model->canControl);
    EXPECT_TRUE(rig->activeSelf());
    EXPECT_EQ(chase->playerCar.get(), car->transform());
    // Frames last 0.02 s. Checking after 4 and again after 6 brackets the 0.1 s delay from both
    // sides.
    Frames(4);  // 0.08 s
    EXPECT_FALSE(model->canControl);
    Frames(2);  // 0.12 s
    EXPECT_TRUE(model->canControl);
    EXPECT_TRUE(Seated());
    EXPECT_TRUE(capsule->isTrigger);
    EXPECT_FALSE(weapons->activeSelf());
    EXPECT_EQ(rig->transform()->parent(), car->transform());
}

// The seated player's capsule must not touch the car even for the first physics step after getting in.
TEST_F(CarDoor, TheCarStaysOnItsWheelsWhenThePlayerSitsDown) {
    BuildParked();
    // Height before entry is the reference; a capsule pushing against the car would lift or tip it
    // away from this value.
    const float parked = car->transform()->position().y;
    GetIn();
    Seconds(1.0f);
    EXPECT_NEAR(car->transform()->position().y, parked, 0.1f);
    for (const char* w : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"})
        EXPECT_TRUE(car->transform()->Find(w)->gameObject()->GetComponent<WheelCollider>()->isGrounded())
            << w;
}

// Settling after the scene starts takes 5 s; a player who gets in sooner must not have the car frozen
// underneath them.
TEST_F(CarDoor, GettingInWhileTheCarSettlesLeavesItDrivable) {
    BuildParked(false);
    Seconds(1.5f);
    door->PickUpItem();
    // 1.5 + 4.5 = 6 s since the build, so the 5 s settling time has run out and a freeze that
    // ignored the driver would show here.
    Seconds(4.5f);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(Seated());
    // Being dynamic is not enough: the car must also pick up speed under throttle.
    Hold(KeyCode::W, true);
    Seconds(2.0f);
    EXPECT_GT(model->speed, 10.0f);
}

TEST_F(CarDoor, UsingTheCarAgainWhileInsideDoesNotGetInTwice) {
    BuildParked();
    door->PickUpItem();
    Seconds(1.2f);
    door->PickUpItem();  // a second get-in would restart the engine
    // The check falls 1.5 s after the first call but just 0.3 s after the second, so it relies on
    // the engine from the first start still running.
    Seconds(0.3f);
    EXPECT_TRUE(model->engineRunning);
}

TEST_F(CarDoor, GettingOutSetsTheCarUprightAboveTheGroundAndThePlayerBesideIt) {
    BuildParked();
    GetIn();
    Seconds(2.0f);  // past the engine's start, which an exit cannot interrupt
    car->transform()->SetRotation(Quaternion::Euler(0, 30, 90));  // on its side
    // The panel component is disabled, yet down() still works, since it finds the car through the
    // chase camera. Height and rotation are checked with no frame in between, so the car must be
    // righted within this call.
    buttons->down();
    EXPECT_EQ(chase->playerCar.get(), nullptr);
    EXPECT_NEAR(car->transform()->position().y, 5.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(car->transform()->rotation(), Quaternion::identity), 0.0f, 0.01f);
    // The player's release takes some frames, so these flags are read 0.45 s after the exit.
    Seconds(0.45f);
    EXPECT_FALSE(fps->driving);
    EXPECT_FALSE(door->getincar);
    EXPECT_FALSE(model->canControl);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_FALSE(capsule->isTrigger);
    EXPECT_TRUE(weapons->activeSelf());
    EXPECT_LT((player->transform()->position() - door->getOutPosition->position()).magnitude(), 0.5f);
    // 0.45 + 1.8 = 2.25 s after the exit the car must be parked again: frozen, model off, and its
    // resting place stored in carpos.
    Seconds(1.8f);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(model->enabled());
    EXPECT_FALSE(model->engineRunning);
    EXPECT_EQ(model->carpos, car->transform()->position());
}

TEST_F(CarDoor, PressingExitAgainOnceOutDoesNothing) {
    BuildParked();
    GetIn();
    buttons->down();
    // Longer than the 2.25 s after which the exit test finds the car frozen, so both positions are
    // taken at rest.
    Seconds(2.5f);
    const Vector3 parked = car->transform()->position();
    const Vector3 standing = player->transform()->position();
    // The first press cleared the chase camera's playerCar, so LeaveCar returns before it reaches
    // the door; a second exit would have moved the car.
    buttons->down();
    Seconds(1.0f);
    EXPECT_EQ(car->transform()->position(), parked);
    EXPECT_LT((player->transform()->position() - standing).magnitude(), 0.1f);
    EXPECT_FALSE(door->getincar);
}

// Getting back in while the exit routine still runs: the player stays in the seat and the car stays
// dynamic with its old parked pose.
TEST_F(CarDoor, ReEnteringInsideTheExitWindowKeepsThePlayerSeatedAndTheCarLoose) {
    BuildParked();
    GetIn();
    const Vector3 parkedBefore = model->carpos;
    buttons->down();
    // At 0.3 s getincar is already false while the exit routine is still running, which is the
    // window under test.
    Seconds(0.3f);
    ASSERT_FALSE(door->getincar);
    door->PickUpItem();
    // Checked frame by frame so that even a brief unseating fails. The 2 s loop ends 2.3 s after
    // the exit, beyond the point where an undisturbed exit has frozen the car.
    for (int i = 0; i < 2 * kFps; ++i) {
        Frames(1);
        ASSERT_TRUE(Seated()) << "frame " << i;
        ASSERT_TRUE(playerBody->isKinematic) << "frame " << i;
    }
    EXPECT_FALSE(body->isKinematic);
    // An unchanged carpos shows that the interrupted exit did not store a new parking place.
    EXPECT_EQ(model->carpos, parkedBefore);
    EXPECT_TRUE(fps->driving);
}

TEST_F(CarDoor, WithNoGroundUnderTheCarItKeepsItsHeightOnExit) {
    BuildParked();
    GameObject::Find("Ground")->SetLayer(9);  // not "Default": the exit probe finds nothing
    GetIn();
    // With ground below, an exit sets the car to a height of 5; here the height before the press
    // must survive it.
    const float y = car->transform()->position().y;
    buttons->down();
    EXPECT_NEAR(car->transform()->position().y, y, 1e-3f);
}

TEST_F(CarDoor, ThePlayerAtTheWheelOfAnotherCarCannotTakeThisOne) {
    BuildParked();
    // The driving flag is set while this door's getincar is false, which is how the door can tell
    // that the player sits in a different car.
    fps->driving = true;  // seated in some other car
    door->PickUpItem();
    EXPECT_FALSE(door->getincar);
    EXPECT_FALSE(rig->activeSelf());
    EXPECT_EQ(chase->playerCar.get(), nullptr);
}

// ---- crashes ----

class Crashes : public CarDoor {
  protected:
    // Gives the car one generated clip, so a crash has a sound to play and the test can look for
    // the audio source that appears.
    void WithCrashClips() { model->crashClips.push_back(AudioClip::Create("crash", 100, 1, 22050)); }
    // A 2 t block tagged like a car, sliding into the parked car from its left at 15 m/s.
    Rigidbody* Ram(const char* tag) {
        // The block is 1.5 wide and centred at x = -4, so its leading face starts at -3.25 and
        // moves towards +x.
        GameObject* ram = GameObject::Create("Ram");
        ram->SetTag(tag);
        ram->transform()->SetPosition({-4, 0.8f, 0});
        ram->AddComponent<BoxCollider>()->size = {1.5f, 1.0f, 1.5f};
        auto* rb = ram->AddComponent<Rigidbody>();
        rb->mass = 2000.0f;
        rb->SetVelocity({15, 0, 0});
        return rb;
    }
};

TEST_F(Crashes, ADrivenCarIsHeldAtItsHeightForASecondAfterACrash) {
    BuildParked();
    WithCrashClips();
    GetIn();
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0, 1, 30});
    wall->AddComponent<BoxCollider>()->size = {20, 2, 1};
    Hold(KeyCode::W, true);
    // The frame limit turns a missed collision into a failed assertion after 10 s instead of an
    // endless loop.
    int frame = 0;
    while (model->touch == 0 && frame++ < 10 * kFps) Frames(1);
    ASSERT_EQ(model->touch, 1);
    // The throttle is released so that the car does not keep driving into the wall while the hold
    // is timed.
    Hold(KeyCode::W, false);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezePositionY);
    EXPECT_NE(car->transform()->Find("Crash Sound AudioSource"), nullptr);
    Seconds(0.9f);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezePositionY);
    // 0.9 s finds the height still locked and 1.1 s finds it free, which brackets the one-second
    // hold.
    Seconds(0.2f);
    EXPECT_EQ(model->touch, 0);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::None);
}

// One outcome flag covers two results: backInPlace expects the car both at its parked position and
// frozen.
struct PushCase {
    const char* name;
    bool getInMeanwhile;
    bool backInPlace;
};
// GoogleTest calls this to print the parameter, so a failure shows the case name instead of raw
// bytes.
void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

class ParkedPush : public Crashes, public ::testing::WithParamInterface<PushCase> {};

// A parked car hit by a car turns light and loose for 5 s, then goes back where it was parked; a player
// who got into it meanwhile keeps it where it is.
TEST_P(ParkedPush, LooseForFiveSecondsThenBackUnlessTaken) {
    BuildParked();
    WithCrashClips();
    fps->driving = true;  // in some other car
    // The reference is the stored parking place, since that is where the car has to return.
    const Vector3 parked = model->carpos;
    Rigidbody* ram = Ram("Usable");
    int frame = 0;
    while (model->touch2 == 0 && frame++ < 2 * kFps) Frames(1);
    ASSERT_EQ(model->touch2, 1);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(body->mass, 100.0f);
    Seconds(1.0f);
    // The car must really have been moved, or the later return to its place would prove nothing.
    EXPECT_GT((car->transform()->position() - parked).magnitude(), 0.5f);
    Object::Destroy(ram->gameObject());  // out of the way of the snap back
    if (GetParam().getInMeanwhile) {
        // The flag has to drop first, because the door refuses a player who is already driving.
        fps->driving = false;
        door->PickUpItem();
    }
    // 1.0 + 4.1 = 5.1 s after the hit, just past the 5 s for which the car stays loose.
    Seconds(4.1f);
    EXPECT_EQ(model->touch2, 0);
    EXPECT_EQ(body->mass, model->massfloat);
    // Comparing the condition with the flag tests both directions: left alone, the car must be
    // within 0.01 of its place; taken, it must not be.
    EXPECT_EQ((car->transform()->position() - parked).magnitude() < 0.01f, GetParam().backInPlace);
    EXPECT_EQ(body->isKinematic, GetParam().backInPlace);
}

// The lambda turns the case name into the test's suffix, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(CarDoor, ParkedPush,
                         ::testing::Values(PushCase{"LeftAlone", false, true},
                                           PushCase{"TakenMeanwhile", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what the driven car stands on ----

class GroundUnderTheCar : public CarDoor {};

TEST_F(GroundUnderTheCar, WaterMarksThePlayerUntilTheCarLeavesIt) {
    BuildParked();
    fps->seaplaneinv = GameObject::Create("SeaplaneButton");
    // Hidden beforehand, so that its appearance can be credited to the water.
    fps->seaplaneinv->SetActive(false);
    GetIn();
    GameObject* ground = GameObject::Find("Ground");
    ground->SetTag("Water");
    // One frame is enough in either direction, so the ground's tag is read again while the car
    // stands on it.
    Frames(1);
    EXPECT_TRUE(fps->waterstay);
    EXPECT_TRUE(fps->seaplaneinv->activeSelf());
    ground->SetTag("Untagged");
    Frames(1);
    EXPECT_FALSE(fps->waterstay);
    EXPECT_FALSE(fps->seaplaneinv->activeSelf());
}

// The bar fills just when both flags are set; the other two rows switch off one flag at a time.
struct StoneCase {
    const char* name;
    bool police;
    bool onTheLevel;
    float policeAfter;
};
void PrintTo(const StoneCase& c, std::ostream* os) {
    *os << c.name;
}

class StoneGround : public CarDoor, public ::testing::WithParamInterface<StoneCase> {};

TEST_P(StoneGround, FillsTheWantedBarOnceWhileThePoliceAreOut) {
    const StoneCase& c = GetParam();
    BuildParked();
    GetIn();
    fps->police = c.police;
    fps->onthelevelbool = c.onTheLevel;
    GameObject::Find("Ground")->SetTag("Stone");
    // A second is 50 frames on the stone, yet the expected value is 1 and not a sum over frames.
    Seconds(1.0f);
    EXPECT_EQ(fps->policefloat, c.policeAfter);
}

INSTANTIATE_TEST_SUITE_P(CarDoor, StoneGround,
                         ::testing::Values(StoneCase{"PoliceOnTheLevel", true, true, 1.0f},
                                           StoneCase{"NoPolice", false, true, 0.0f},
                                           StoneCase{"NotOnTheLevel", true, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- settling after an enable ----

struct SettleCase {
    // The van flag goes to the door's vanhostages; tagAfter is the car's tag once settling is
    // over.
    const char* name;
    bool van;
    bool dynamicAt2s;
    const char* tagAfter;
};
void PrintTo(const SettleCase& c, std::ostream* os) {
    *os << c.name;
}

class Settling : public CarDoor, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(Settling, OrdinaryCarsDropFirstMissionVehiclesFreezeAtOnce) {
    const SettleCase& c = GetParam();
    // The flag is set through the tune callback because it decides how the car settles from the
    // start.
    BuildParked(false, [&](VCXEnterExitCar& d) { d.vanhostages = c.van; });
    // At 2 s an ordinary car is still dropping while the van is already frozen; at 5.5 s both must
    // be frozen with their place stored.
    Seconds(2.0f);
    EXPECT_EQ(!body->isKinematic, c.dynamicAt2s);
    Seconds(3.5f);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(car->tag(), c.tagAfter);
    EXPECT_EQ(model->carpos, car->transform()->position());
}

INSTANTIATE_TEST_SUITE_P(CarDoor, Settling,
                         ::testing::Values(SettleCase{"OrdinaryCar", false, true, "Untagged"},
                                           SettleCase{"PrisonersVan", true, false, "Usable"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
