// Manageable vehicles and the vehicle handler: the body swap, the runner roll, exit spots, seat markers, the
// forced switch of the framework character and the killer trigger's nearest vehicle.

#include "game/framework/vehicles/ManageableVehicle.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/framework/combat/CombatTestField.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/foundation/GenericObjectBase.h"
#include "game/framework/foundation/GenericVehicleCamera.h"
#include "game/framework/foundation/GenericVehicleController.h"
#include "game/framework/vehicles/BasicFunctions.h"
#include "game/framework/vehicles/VehicleEnemyKiller.h"
#include "game/framework/vehicles/VehicleHandler.h"
#include "game/framework/vehicles/VehicleMainCharacterPosition.h"
#include "game/framework/vehicles/VehicleMainCharacterPositionHandler.h"

namespace {

using Kind = ManageableVehicle::VehicleType;
using ControllerKind = GenericVehicleController::cVehicleControllerType;

// Gives the controller the kind that matches vehicleType, so both places where
// ManageableVehicle.cpp looks for a motorbike agree. Boat, submarine, tank and drone fall back to
// car.
ControllerKind ControllerFor(Kind kind) {
    switch (kind) {
        case Kind::motorbike:
            return ControllerKind::motorbike;
        case Kind::copter:
            return ControllerKind::copter;
        case Kind::plane:
            return ControllerKind::plane;
        default:
            return ControllerKind::car;
    }
}

// These names become the suffixes of the parameterized tests and have to be unique within a suite.
// A kind without its own case would be called "car" and clash with the car entry.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::motorbike:
            return "motorbike";
        case Kind::copter:
            return "copter";
        case Kind::plane:
            return "plane";
        default:
            return "car";
    }
}

// The defaults describe a parked vehicle: with 0 percent the roll cannot pass, so Start shows the
// simplified body. Tests set these by designated initializers, which must keep the order of the
// declarations.
struct VehicleOptions {
    Kind kind = Kind::car;
    bool traffic = false;
    float runnerPercent = 0.0f;
    bool withImpostor = true;
    bool withMarkers = false;
    Vector3 position{0, 0, 0};
    std::string name = "Vehicle";
};

class VehicleLayer : public ::testing::Test, protected CombatTestField {
  protected:
    void SetUp() override {
        // The singletons are static and outlive a test, so each test starts without a handler or
        // display left over from the one before.
        VehicleHandler::Singleton = nullptr;
        MainHUD::Singleton = nullptr;
    }

    // Gravity is off, so a step does not pull the body away from the pose and speed a test has
    // set.
    static GameObject* Body(GameObject* parent, const char* name, bool kinematic) {
        GameObject* body = Child(parent, name);
        body->AddComponent<BoxCollider>()->size = {2, 1, 4};
        auto* rigid = body->AddComponent<Rigidbody>();
        rigid->useGravity = false;
        rigid->isKinematic = kinematic;
        return body;
    }

    // Builds the vehicle while its root is inactive and then runs one step, so Start meets
    // finished bodies and the caller gets a vehicle whose roll is already decided.
    ManageableVehicle* Vehicle(const VehicleOptions& o = {}) {
        GameObject* root = GameObject::Create(o.name);
        root->SetActive(false);
        root->transform()->SetPosition(o.position);
        // This is the component VehicleFlags finds on the root; the tests read the flags written
        // by the swap from it.
        root->AddComponent<GenericObjectBase>();
        auto* vehicle = root->AddComponent<ManageableVehicle>();
        vehicle->vehicleType = o.kind;
        vehicle->isATrafficVehicle = o.traffic;
        vehicle->probabilityToBeARunner = o.runnerPercent;
        GameObject* real = Body(root, "Real", false);
        real->AddComponent<GenericVehicleController>()->VehicleControllerType = ControllerFor(o.kind);
        if (o.withMarkers) {
            real->AddComponent<VehicleMainCharacterPositionHandler>();
            // Created out of order on purpose: a list that comes out as 0, 1, 2 must have been
            // sorted by index. Seat 0 lies 1 to the right, seat 1 lies 2 and seat 2 lies 3.
            for (int index : {2, 0, 1})
                Child(real, ("Seat" + std::to_string(index)).c_str(), Vector3(1.0f + index, 0, 0))
                    ->AddComponent<VehicleMainCharacterPosition>()
                    ->index = index;
        }
        if (o.withImpostor) {
            GameObject* impostor = Body(root, "Impostor", true);
            // The simplified body starts as a kinematic trigger, so a test can see the swap turn
            // it into a solid, loose one.
            impostor->GetComponent<BoxCollider>()->isTrigger = true;
        }
        root->SetActive(true);
        engine.Step(1);
        return vehicle;
    }

    // Also used for the body that is switched off, whose speeds and inertia the tests still read.
    static Rigidbody* BodyOf(const Ref<Transform>& t) { return t->gameObject()->GetComponent<Rigidbody>(); }

    // The handler with its camera, the heads-up panels and the framework character.
    void Handler(bool withCamera = true) {
        GameObject* hudObject = GameObject::Create("HUD");
        hud = hudObject->AddComponent<MainHUD>();
        hud->PlayerButtons = Child(hudObject, "PlayerButtons");
        Child(hud->PlayerButtons.get(), "EnterVehicleButton")->AddComponent<Image>();
        hud->CarButtons = Child(hudObject, "CarButtons");
        hud->AirButtons = Child(hudObject, "AirButtons");
        GameObject* handlerObject = GameObject::Create("VehicleHandler");
        // The camera has to be a child before the handler is added, so that the handler can find
        // it. Without it the handler is expected to warn.
        if (withCamera) Child(handlerObject, "VehicleCamera")->AddComponent<GenericVehicleCamera>();
        handler = handlerObject->AddComponent<VehicleHandler>();
        character = Soldier("MainCharacter", Vector3(0, 1, -10), GenericMainCharacter::cAIType::noAI);
        // Gives the display, the handler and the character a step to start before a test uses
        // them.
        engine.Step(1);
    }

    Image* EnterButtonImage() const {
        return hud->PlayerButtons->transform()
            ->Find("EnterVehicleButton")
            ->gameObject()
            ->GetComponent<Image>();
    }

    // What the scene's switch key does: the handler switches in a frame with its forced flag set.
    void RequestSwitch(ManageableVehicle* vehicle) {
        // Both members are set before the step, since the switch happens inside it and applies to
        // the vehicle held here.
        handler->lastVehicleNear = vehicle;
        handler->forceToLeaveVehicleThisFrameWithoutNoRepositioning = true;
        engine.Step(1);
    }

    MainHUD* hud = nullptr;
    VehicleHandler* handler = nullptr;
    MainCharacter* character = nullptr;
};

// ---- the body swap ----

class BodySwap : public VehicleLayer, public ::testing::WithParamInterface<Kind> {};

// Goes in and out once for each kind. On the way in, the drivable body must take the parked pose,
// and the motion too unless it is a motorbike; on the way out, the simplified body must take pose
// and motion for every kind.
TEST_P(BodySwap, EachBodyTakesTheOthersPoseAndTheMotionWhereItApplies) {
    const Kind kind = GetParam();
    ManageableVehicle* vehicle = Vehicle({.kind = kind});
    ASSERT_FALSE(vehicle->Real->gameObject()->activeSelf()) << "a parked vehicle shows its simplified body";
    ASSERT_TRUE(vehicle->Impostor->gameObject()->activeSelf());
    auto* flags = vehicle->GetComponent<GenericObjectBase>();

    const Vector3 parkedAt(10, 2, 30);
    const Quaternion parkedTurn = Quaternion::Euler(0, 70, 5);
    vehicle->Impostor->SetPositionAndRotation(parkedAt, parkedTurn);
    BodyOf(vehicle->Impostor)->SetVelocity({1, 0, 3});
    BodyOf(vehicle->Impostor)->SetAngularVelocity({0, 0.5f, 0});
    // Read after Start, whose own swap has already been through the motorbike branch, so the
    // difference below belongs to this one call.
    const Vector3 inertiaBefore = BodyOf(vehicle->Real)->inertiaTensor();
    vehicle->SetInsideVehicle(true, "test");
    ASSERT_TRUE(vehicle->Real->gameObject()->activeSelf());
    EXPECT_FALSE(vehicle->Impostor->gameObject()->activeSelf());
    EXPECT_EQ(vehicle->Real->position(), parkedAt);
    // Compared by angle, because a rotation copied through the transforms may differ in its last
    // digits.
    EXPECT_LT(Quaternion::Angle(vehicle->Real->rotation(), parkedTurn), 0.01f);
    EXPECT_TRUE(flags->outofPathVehicle);
    if (kind == Kind::motorbike) {
        EXPECT_EQ(BodyOf(vehicle->Real)->velocity(), Vector3::zero) << "the bike sets off from rest";
        const Vector3 grown = BodyOf(vehicle->Real)->inertiaTensor() - inertiaBefore;
        EXPECT_NEAR(grown.x, 0.01f, 1e-4f);
    } else {
        EXPECT_EQ(BodyOf(vehicle->Real)->velocity(), Vector3(1, 0, 3));
        EXPECT_EQ(BodyOf(vehicle->Real)->angularVelocity(), Vector3(0, 0.5f, 0));
    }

    const Vector3 leftAt(-5, 1, 8);
    vehicle->Real->SetPositionAndRotation(leftAt, Quaternion::Euler(0, -40, 0));
    // The speed differs from the one handed over on the way in, so a leftover value cannot pass
    // for the new one.
    BodyOf(vehicle->Real)->SetVelocity({0, 0, -6});
    vehicle->SetInsideVehicle(false, "test");
    EXPECT_FALSE(vehicle->Real->gameObject()->activeSelf());
    ASSERT_TRUE(vehicle->Impostor->gameObject()->activeSelf());
    EXPECT_EQ(vehicle->Impostor->position(), leftAt);
    // Holds for the motorbike as well: only the way from the simplified to the drivable body drops
    // the motion.
    EXPECT_EQ(BodyOf(vehicle->Impostor)->velocity(), Vector3(0, 0, -6));
    EXPECT_FALSE(BodyOf(vehicle->Impostor)->isKinematic) << "a loose body now";
    // The box began as a trigger, so this shows that the swap made it solid.
    EXPECT_FALSE(vehicle->Impostor->gameObject()->GetComponent<BoxCollider>()->isTrigger);
    EXPECT_TRUE(flags->forceImpostorStoppedIfExists);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BodySwap,
                         ::testing::Values(Kind::car, Kind::motorbike, Kind::copter, Kind::plane),
                         [](const auto& info) { return std::string(KindName(info.param)); });

// ---- start ----

TEST_F(VehicleLayer, HalfTheTrafficVehiclesStayRunnersThatMayStillBecomeReal) {
    int runners = 0;
    constexpr int kVehicles = 200;
    for (int i = 0; i < kVehicles; ++i) {
        // Vehicles stand 10 apart and are 2 wide, so their bodies do not touch.
        ManageableVehicle* vehicle =
            Vehicle({.traffic = true, .runnerPercent = 50.0f, .position = {i * 10.0f, 0, 0}});
        const bool realAllowed = vehicle->GetComponent<GenericObjectBase>()->makeItRealAllowed;
        // A failed roll clears both flags and a passed one leaves both set, so they must agree for
        // each vehicle.
        ASSERT_EQ(vehicle->vehicleCanRun, realAllowed) << i;
        ASSERT_EQ(vehicle->Real->gameObject()->activeSelf(), vehicle->vehicleCanRun)
            << "runners keep both bodies";
        if (vehicle->vehicleCanRun) ++runners;
    }
    // Of 200 vehicles about 100 should be runners, and the test accepts 71 to 129. The standard
    // deviation is about 7, so a fair roll lands outside these limits very rarely.
    EXPECT_GT(runners, kVehicles * 35 / 100);
    EXPECT_LT(runners, kVehicles * 65 / 100);
}

// At 100 percent the roll itself passes, so it is the missing traffic flag that parks the vehicle
// here.
TEST_F(VehicleLayer, AVehicleOutsideTrafficNeverRuns) {
    ManageableVehicle* vehicle = Vehicle({.runnerPercent = 100.0f});
    EXPECT_FALSE(vehicle->vehicleCanRun);
    EXPECT_FALSE(vehicle->GetComponent<GenericObjectBase>()->makeItRealAllowed);
    EXPECT_TRUE(vehicle->Impostor->gameObject()->activeSelf());
}

// Only the simplified body is left out, yet the message speaks of Real: the text is the same for
// either body. The vehicle's name in it tells which object to look at.
TEST_F(VehicleLayer, AMissingBodyIsNamedAndTheVehicleStaysOff) {
    LogCapture log;
    ManageableVehicle* vehicle = Vehicle({.withImpostor = false, .name = "Van"});
    EXPECT_TRUE(log.Contains("Real not exists in Van"));
    EXPECT_FALSE(vehicle->gameObject()->activeSelf());
}

// ---- where a leaving character stands ----

TEST_F(VehicleLayer, WithoutMarkersTheExitIsFourRightAndTwoUp) {
    ManageableVehicle* vehicle = Vehicle();
    // Turned by 90 degrees the body's right is (0, 0, -1), so the exit is (3, 0, 3) + 4 x (0, 0,
    // -1) + (0, 2, 0) = (3, 2, -1). The drivable body is switched off at this point, and its pose
    // counts all the same.
    vehicle->Real->SetPositionAndRotation({3, 0, 3}, Quaternion::Euler(0, 90, 0));
    const Vector3 spot = vehicle->GetAvailablePosition();
    EXPECT_NEAR(spot.x, 3.0f, 1e-4f);
    EXPECT_NEAR(spot.y, 2.0f, 1e-4f);
    EXPECT_NEAR(spot.z, -1.0f, 1e-4f) << "the body's right points down -Z when it faces +X";
}

// Blocks and frees the seats by calling their trigger handlers directly, so the crate's real
// position plays no part. Each check builds on the seats taken before it.
TEST_F(VehicleLayer, TheFirstFreeMarkerInIndexOrderIsTheExit) {
    ManageableVehicle* vehicle = Vehicle({.withMarkers = true});
    // Start has parked the vehicle, so its drivable body and the markers under it are inactive.
    // This switches them on, and the next step lets them start.
    vehicle->SetInsideVehicle(true, "test");
    engine.Step(1);
    auto* markers = vehicle->actualVehicleMainCharacterPositionHandler.get();
    ASSERT_NE(markers, nullptr);
    ASSERT_EQ(markers->VehicleMainCharacterPositionList.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(markers->VehicleMainCharacterPositionList[i]->index, i);
    const auto seat = [&](int i) { return markers->VehicleMainCharacterPositionList[i]; };
    EXPECT_EQ(vehicle->GetAvailablePosition(), seat(0)->transform()->position());

    GameObject* crate = GameObject::Create("Crate");
    auto* crateCollider = crate->AddComponent<BoxCollider>();
    seat(0)->OnTriggerEnter(*crateCollider);
    EXPECT_EQ(vehicle->GetAvailablePosition(), seat(1)->transform()->position()) << "a crate blocks seat 0";
    // Seat 0 stays blocked by the crate from before. Seat 1 is touched by the vehicle's own box
    // alone and must remain free.
    seat(0)->OnTriggerEnter(*vehicle->Real->gameObject()->GetComponent<BoxCollider>());
    seat(1)->OnTriggerEnter(*vehicle->Real->gameObject()->GetComponent<BoxCollider>());
    EXPECT_EQ(vehicle->GetAvailablePosition(), seat(1)->transform()->position())
        << "the vehicle's own parts do not";
    seat(1)->OnTriggerEnter(*crateCollider);
    seat(2)->OnTriggerEnter(*crateCollider);
    // This fallback comes from the marker handler and has no upward part, unlike the one
    // GetAvailablePosition uses when there are no markers.
    const Vector3 fallback = vehicle->Real->position() + 4.0f * vehicle->Real->right();
    EXPECT_EQ(vehicle->GetAvailablePosition(), fallback) << "all taken";
    // Seats 0 and 2 are still taken, so the answer can only be seat 1.
    seat(1)->OnTriggerExit(*crateCollider);
    EXPECT_EQ(vehicle->GetAvailablePosition(), seat(1)->transform()->position());
}

// No step runs here, so the marker has to switch its object off as soon as it is added.
TEST_F(VehicleLayer, AMarkerOutsideAnyVehicleSwitchesItselfOff) {
    GameObject* stray = GameObject::Create("StraySeat");
    stray->AddComponent<VehicleMainCharacterPosition>();
    EXPECT_FALSE(stray->activeSelf());
}

// ---- the vehicle handler ----

struct PanelCase {
    // The kind decides which panel the display shows while driving; a motorbike is expected to
    // show neither.
    Kind kind;
    bool carButtons;
    bool airButtons;
};
std::ostream& operator<<(std::ostream& os, const PanelCase& c) {
    return os << KindName(c.kind);
}

class ForcedSwitch : public VehicleLayer, public ::testing::WithParamInterface<PanelCase> {};

// Takes the character in and out of one vehicle by forced switches and checks both ends.
// Everything the way in changes, such as the panels, the camera and the crosshair, has to be back
// on foot afterwards.
TEST_P(ForcedSwitch, InAndOutSwapTheCharacterForTheVehicleItsCameraAndItsPanel) {
    Handler();
    ManageableVehicle* vehicle = Vehicle({.kind = GetParam().kind, .position = {0, 0, 5}});
    // Goes with the check below that the controller's useSuperEasySettings is off.
    handler->superSpeedCars = false;
    handler->lastVehicleNear = vehicle;
    // A step with a vehicle near and no request shows the enter button without switching.
    engine.Step(1);
    EXPECT_TRUE(EnterButtonImage()->enabled()) << "near a vehicle on foot";
    RequestSwitch(vehicle);
    ASSERT_TRUE(handler->InsideVehicle());
    EXPECT_TRUE(vehicle->Real->gameObject()->activeSelf());
    EXPECT_FALSE(character->gameObject()->activeSelf());
    EXPECT_FALSE(vehicle->GetVehicleController()->useSuperEasySettings);
    ASSERT_TRUE(handler->VehicleCamera);
    EXPECT_TRUE(handler->VehicleCamera->gameObject()->activeSelf());
    EXPECT_EQ(handler->VehicleCamera->vehicleController.get(), vehicle->GetVehicleController());
    EXPECT_FALSE(hud->crosshairAllowed);
    EXPECT_FALSE(hud->PlayerButtons->activeSelf());
    EXPECT_EQ(hud->CarButtons->activeSelf(), GetParam().carButtons);
    EXPECT_EQ(hud->AirButtons->activeSelf(), GetParam().airButtons);

    // Moved while the character is switched off, to a spot away from the vehicle. Finding it there
    // after the exit proves that a forced switch leaves the position to the caller.
    const Vector3 standHere(20, 1, 20);
    character->transform()->SetPosition(standHere);
    // The call grants the request; the exit itself is checked after the next step.
    ASSERT_TRUE(handler->CheckIfWeHaveToLeaveThisVehicle(vehicle));
    engine.Step(1);
    EXPECT_FALSE(handler->InsideVehicle());
    EXPECT_TRUE(character->gameObject()->activeSelf());
    EXPECT_EQ(character->transform()->position(), standHere) << "the handler does not move the character";
    EXPECT_TRUE(vehicle->Impostor->gameObject()->activeSelf());
    EXPECT_FALSE(handler->VehicleCamera->gameObject()->activeSelf());
    // The vehicle is forgotten as the near one, which is also why the enter button stays hidden at
    // the end.
    EXPECT_FALSE(handler->lastVehicleNear);
    EXPECT_TRUE(hud->crosshairAllowed);
    EXPECT_TRUE(hud->PlayerButtons->activeSelf());
    EXPECT_FALSE(hud->CarButtons->activeSelf());
    EXPECT_FALSE(hud->AirButtons->activeSelf());
    EXPECT_FALSE(EnterButtonImage()->enabled()) << "no vehicle near any more";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ForcedSwitch,
                         ::testing::Values(PanelCase{Kind::car, true, false},
                                           PanelCase{Kind::motorbike, false, false},
                                           PanelCase{Kind::copter, false, true},
                                           PanelCase{Kind::plane, false, true}),
                         [](const auto& info) { return std::string(KindName(info.param.kind)); });

// Standing near a vehicle is enough to make it the last used one, so that reference alone does not
// mean the character is seated. A request granted here would put the character into the vehicle
// instead of taking it out.
TEST_F(VehicleLayer, ALeaveRequestForAVehicleTheCharacterOnlyStandsNearIsRefused) {
    Handler();
    ManageableVehicle* vehicle = Vehicle({.position = {0, 0, 5}});
    handler->lastVehicleNear = vehicle;
    engine.Step(1);
    ASSERT_EQ(handler->lastUsedVehicle.get(), vehicle);
    EXPECT_FALSE(handler->CheckIfWeHaveToLeaveThisVehicle(vehicle));
    // A forced flag raised by mistake would take effect in this step.
    engine.Step(1);
    EXPECT_FALSE(handler->InsideVehicle()) << "not seated in a vehicle that is being taken away";
    EXPECT_TRUE(character->gameObject()->activeSelf());
}

TEST_F(VehicleLayer, TheLastUsedVehicleAsksForUnlimitedWorkingDistanceEveryFrame) {
    Handler();
    ManageableVehicle* vehicle = Vehicle();
    handler->lastVehicleNear = vehicle;
    engine.Step(1);
    handler->LeaveVehicleNear();
    auto* working = vehicle->GetComponent<GenericObjectBase>();
    // Cleared by hand, so a true value after the step must have been written during that step.
    working->temporalInfiniteWorkingDistance = false;
    engine.Step(1);
    EXPECT_TRUE(working->temporalInfiniteWorkingDistance) << "still the last used one when no longer near";
}

// The vehicle stands unturned at (4, 0, 6), so its right is +X and nine to the right is x = 13.
// The move is checked without another step, so LeaveVehicleNear has to make it itself.
TEST_F(VehicleLayer, WalkingAwayFromTheDetectorWhileDrivingPutsTheCharacterNineToTheRight) {
    Handler();
    ManageableVehicle* vehicle = Vehicle({.position = {4, 0, 6}});
    RequestSwitch(vehicle);
    ASSERT_TRUE(handler->InsideVehicle());
    handler->LeaveVehicleNear();
    EXPECT_EQ(character->transform()->position(), Vector3(4 + 9, 0, 6));
    EXPECT_FALSE(handler->lastVehicleNear);
}

TEST_F(VehicleLayer, WithoutTheHeadsUpDisplayTheHandlerWaits) {
    Handler();
    ManageableVehicle* vehicle = Vehicle();
    Object::Destroy(hud->gameObject());
    // Lets the destruction take effect before the switch is requested.
    engine.Step(1);
    RequestSwitch(vehicle);
    EXPECT_FALSE(handler->InsideVehicle());
}

// The capture is opened before the handler is built, because the warning comes while the handler
// starts. The missing camera must not stop the switch.
TEST_F(VehicleLayer, WithoutACameraTheHandlerWarnsAndStillSwitches) {
    LogCapture log;
    Handler(false);
    EXPECT_TRUE(log.Contains("WARNING: There is no VehicleCamera as a child"));
    ManageableVehicle* vehicle = Vehicle();
    RequestSwitch(vehicle);
    EXPECT_TRUE(handler->InsideVehicle());
    EXPECT_TRUE(vehicle->Real->gameObject()->activeSelf());
}

// ---- the killer trigger on the drivable body ----

TEST_F(VehicleLayer, TheCharacterTouchingTheBodysKillerIsNearTheWholeVehicle) {
    Handler();
    ManageableVehicle* vehicle = Vehicle();
    vehicle->SetInsideVehicle(true, "test");
    // CarBody hangs under Real, which hangs under the vehicle's root, so the search has to climb
    // two parents to reach the manageable vehicle.
    GameObject* carBody = Child(vehicle->Real->gameObject(), "CarBody");
    auto* killer = carBody->AddComponent<VehicleEnemyKiller>();
    auto* touch = character->gameObject()->AddComponent<CapsuleCollider>();
    // The character itself touches the trigger here, not an enemy, and the handler must then hold
    // the vehicle as the near one.
    killer->OnTriggerEnter(*touch);
    EXPECT_EQ(handler->lastVehicleNear.get(), vehicle) << "found up the parents, past the drivable body";
    EXPECT_EQ(vehicles::BasicFunctions::GetParentManageableVehicle(carBody->transform()), vehicle);
}

// ---- the character's collision body and vehicle parts ----

TEST_F(VehicleLayer, AVehiclePartStopsCollidingWithTheCharactersBodyOnlyWhileAHandlerRuns) {
    // Checks one collider switched off and then on while a handler exists, and another after the
    // handler is gone.
    Handler();
    Collider* body =
        character->transform()->Find("CharacterRigidBody")->gameObject()->GetComponent<Collider>();
    auto* door = GameObject::Create("Door")->AddComponent<BoxCollider>();
    door->SetEnabled(false);
    vehicles::BasicFunctions::DisableCollisionsWithMainCharacter(door);
    EXPECT_FALSE(Physics::GetIgnoreCollision(body, door)) << "a switched-off collider is left alone";
    // The same door is used again, so the enabled state is the only thing that differs between the
    // two calls.
    door->SetEnabled(true);
    vehicles::BasicFunctions::DisableCollisionsWithMainCharacter(door);
    EXPECT_TRUE(Physics::GetIgnoreCollision(body, door));

    Object::Destroy(handler->gameObject());
    engine.Step(1);
    // A new collider is needed, since the pair with the door is already ignored and would prove
    // nothing.
    auto* hood = GameObject::Create("Hood")->AddComponent<BoxCollider>();
    vehicles::BasicFunctions::DisableCollisionsWithMainCharacter(hood);
    EXPECT_FALSE(Physics::GetIgnoreCollision(body, hood)) << "no vehicle handler in the scene";
}

}  // namespace
