// Riding a taxi: the first-person player walking into a taxi's detector is seated and carried, held still for
// the first two seconds; walking out of it sets the player down with the view they had chosen; every
// trigger of the detector runs the whole step again.

#include "game/framework/vehicles/VehicleDetector.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/framework/vehicles/ManageableVehicle.h"
#include "game/framework/vehicles/VehicleHandler.h"
#include "game/player/PlayerRigTesting.h"
#include "game/player/VisibleBody.h"

namespace {

// Away from the origin, so a local position mistaken for a world one shows up in the checks.
const Vector3 kTaxiPlace(10, 0, 0);
const Vector3 kSeat(10.3f, 1.2f, 0.5f);
// Any layer other than 0 would do: boarding is expected to put the seat's child on layer 0, and
// starting from 0 would prove nothing.
constexpr int kLayerOfTheSeatChild = 13;

// Builds a car as root, impostor, body and nine body children, then moves the player in and out of
// the detector on the impostor. Starting values differ from the ones a ride should leave, so an
// unchanged value fails the test.
class TaxiRide : public PlayerRig {
  protected:
    // The tag is the one thing a test can vary: the same car under another tag must carry nobody.
    void BuildRide(const std::string& rootTag = "taxi") {
        Build();
        // The ridden taxi is the one the player keeps: five seconds after start-up the player sends every
        // other taxi away, and some rides here last longer than that.
        hub->taxiChoiceHeight = kTaxiPlace.y - 1.0f;
        visibleBody = GameObject::Create("Visible body");
        control->VisibleBodyComponent = visibleBody->AddComponent<VisibleBody>();
        hub->CameraControlComponent = control;
        hub->taxinocamera = GameObject::Create("Taxi no camera");
        hub->taxinocamera->SetActive(false);
        root = GameObject::Create("Taxi");
        root->SetTag(rootTag);
        // The car is put together under an inactive root and switched on at the end, so the
        // detector is enabled with its collider, sound and body children already in place.
        root->SetActive(false);
        root->transform()->SetPosition(kTaxiPlace);
        traffic = root->AddComponent<CarTrafficVehicle>();
        traffic->canBeEnabled = true;  // a pooled copy in play
        impostor = GameObject::Create("Impostor");
        impostor->transform()->SetParent(root->transform(), false);
        // Boarding has to bring this offset back to zero; the box centre of 0.8 below is there for
        // the same reason.
        impostor->transform()->SetLocalPosition(Vector3(0, 0, 0.3f));
        impostor->AddComponent<Rigidbody>()->isKinematic = true;
        box = impostor->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->center = Vector3(0, 0.8f, 0);
        auto* sphere = impostor->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        // Reaches further than the box, whose half length is 2, so a player can be out of the box
        // and still in the sphere.
        sphere->radius = 5.0f;
        engineSound = impostor->AddComponent<AudioSource>();
        engineSound->playOnAwake = false;
        engineSound->pitch = 0.25f;
        carBody = GameObject::Create("Body");
        carBody->transform()->SetParent(impostor->transform(), false);
        bodyRenderer = carBody->AddComponent<MeshRenderer>();
        // The detector finds these by index, so creation order matters: the loop runs from 0 to 8
        // and the seat marker comes last.
        for (int i = 0; i <= VehicleDetector::kSeatMarker; ++i) {
            GameObject* child = GameObject::Create("Body child " + std::to_string(i));
            child->transform()->SetParent(carBody->transform(), false);
            // Indices 1 to 4 land on the corners of a square: 1 at (3, 0.5, 3), 2 at (-3, 0.5, 3),
            // 3 at (3, 0.5, -3) and 4 at (-3, 0.5, -3).
            if (i >= VehicleDetector::kFirstPushingCollider && i <= VehicleDetector::kLastPushingCollider) {
                // Walls well away from the seat.
                child->transform()->SetLocalPosition(
                    Vector3(i % 2 ? 3.0f : -3.0f, 0.5f, i < 3 ? 3.0f : -3.0f));
                child->AddComponent<BoxCollider>()->size = Vector3(0.1f, 0.1f, 0.1f);
            }
            // Hidden at first, so that finding them active after boarding means the ride showed
            // them.
            if (i == VehicleDetector::kShownWhileRiding || i == VehicleDetector::kAlsoShownWhileRiding)
                child->SetActive(false);
        }
        // The traffic car's night lights are the simple body's second child.
        GameObject::Create("Night Lights")->transform()->SetParent(impostor->transform(), false);
        GameObject* seat = Child(VehicleDetector::kSeatMarker);
        // Set in world space while the impostor stands 0.3 ahead, which makes the marker's own z
        // offset 0.2. Once boarding zeroes the impostor's offset the marker is at z 0.2, no longer
        // at kSeat.
        seat->transform()->SetPosition(kSeat);
        GameObject* seatChild = GameObject::Create("Seat child");
        seatChild->SetLayer(kLayerOfTheSeatChild);
        seatChild->transform()->SetParent(seat->transform(), false);
        detector = impostor->AddComponent<VehicleDetector>();
        root->SetActive(true);
        Frames(2);
    }
    GameObject* Child(int i) const { return carBody->transform()->GetChild(i)->gameObject(); }
    // Moves the transform and the rigid body together so they agree on the place, then runs three
    // frames for the physics to notice the overlap and call the trigger hooks.
    void PutPlayer(const Vector3& p) {
        player->transform()->SetPosition(p);
        body->SetPosition(p);
        Frames(3);
    }
    // Before the first ride the box spans x 9 to 11, y 0.3 to 1.3 and z -1.7 to 2.3, so the point
    // (10, 1, 0) is inside it.
    void Board() { PutPlayer(kTaxiPlace + Vector3(0, 1, 0)); }
    // Twelve ahead is past both the box and the sphere of radius 5, so both volumes are left.
    void SetDown() { PutPlayer(kTaxiPlace + Vector3(0, 1, 12)); }

    GameObject* visibleBody = nullptr;
    GameObject* root = nullptr;
    GameObject* impostor = nullptr;
    GameObject* carBody = nullptr;
    BoxCollider* box = nullptr;
    AudioSource* engineSound = nullptr;
    MeshRenderer* bodyRenderer = nullptr;
    CarTrafficVehicle* traffic = nullptr;
    VehicleDetector* detector = nullptr;
};

// BuildRide never sets the size, so the figures checked here do not come from the fixture.
TEST_F(TaxiRide, TheDetectorBoxIsTwoByOneByFour) {
    BuildRide();
    EXPECT_EQ(box->size, Vector3(2, 1, 4));
}

TEST_F(TaxiRide, BoardingSeatsThePlayerInFirstPersonAndShowsTheRidingLook) {
    BuildRide();
    Board();
    EXPECT_TRUE(hub->ontaxi);
    EXPECT_EQ(player->transform()->parent(), impostor->transform());
    // Seated at the marker, which then moves with the detector put back under the taxi.
    EXPECT_LT(Vector3::Distance(player->transform()->position(),
                                Child(VehicleDetector::kSeatMarker)->transform()->position()),
              0.05f);
    // Was kLayerOfTheSeatChild until the player boarded.
    EXPECT_EQ(Child(VehicleDetector::kSeatMarker)->transform()->GetChild(0)->gameObject()->layer(), 0);
    EXPECT_TRUE(hub->taxinocamera->activeSelf());
    EXPECT_FLOAT_EQ(engineSound->pitch, 1.0f);
    // Setting down is expected to leave 112, so the two states differ by 4.
    EXPECT_EQ(static_cast<int>(body->constraints), 116);
    EXPECT_FALSE(traffic->carrun);
    for (int i = VehicleDetector::kFirstPushingCollider; i <= VehicleDetector::kLastPushingCollider; ++i)
        EXPECT_FALSE(Child(i)->GetComponent<BoxCollider>()->enabled()) << "body child " << i;
    // Down from the 0.8 given in BuildRide.
    EXPECT_FLOAT_EQ(box->center.y, 0.0f);
    EXPECT_EQ(impostor->transform()->localPosition(), Vector3::zero);
    EXPECT_FALSE(control->thirdPersonActive);
    EXPECT_FALSE(visibleBody->activeSelf());
    EXPECT_FALSE(Child(VehicleDetector::kShownWhileEmpty)->activeSelf());
    EXPECT_TRUE(Child(VehicleDetector::kShownWhileRiding)->activeSelf());
    EXPECT_TRUE(Child(VehicleDetector::kAlsoShownWhileRiding)->activeSelf());
    EXPECT_FALSE(bodyRenderer->enabled());
}

// Sprinting is switched on beforehand, so the test also shows that boarding cancels it.
TEST_F(TaxiRide, ThePlayerIsHeldStillForTwoSecondsAfterBoarding) {
    BuildRide();
    walker->sprintActive = true;
    Board();
    EXPECT_FALSE(walker->enabled());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(walker->sprintActive);
    // The two waits bracket kBoardingHold: after 1.8 seconds the hold of 2 still stands, after 2.1
    // it is over.
    Seconds(1.8f);
    EXPECT_FALSE(walker->enabled());
    Seconds(0.3f);
    EXPECT_TRUE(walker->enabled());
    EXPECT_FALSE(body->isKinematic);
}

// One run of the view test: the view the player had chosen before the ride.
struct ViewCase {
    std::string name;
    bool thirdperson;
};
// Without this, googletest would print a failing parameter as raw bytes.
std::ostream& operator<<(std::ostream& os, const ViewCase& c) {
    return os << c.name;
}

class TaxiView : public TaxiRide, public ::testing::WithParamInterface<ViewCase> {};

// The chosen view and the active view are set alike before boarding. In the third-person case the
// ride must switch the active one off and setting down must bring it back; in the first-person
// case it stays off throughout.
TEST_P(TaxiView, SettingDownBringsBackTheChosenViewAndClearsTheZoom) {
    BuildRide();
    hub->thirdperson = GetParam().thirdperson;
    control->thirdPersonActive = GetParam().thirdperson;
    Board();
    EXPECT_FALSE(control->thirdPersonActive) << "a ride is seen in first person";
    // Raised during the ride, so that the later check sees it cleared by setting down.
    hub->zoomed = true;
    // Lets the boarding hold of 2 seconds run out before the player leaves.
    Seconds(2.1f);
    SetDown();
    EXPECT_FALSE(hub->ontaxi);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_FALSE(hub->zoomed);
    EXPECT_FALSE(hub->taxinocamera->activeSelf());
    EXPECT_FLOAT_EQ(engineSound->pitch, 0.25f);
    EXPECT_EQ(static_cast<int>(body->constraints), 112);
    EXPECT_EQ(control->thirdPersonActive, GetParam().thirdperson);
    EXPECT_EQ(visibleBody->activeSelf(), GetParam().thirdperson);
    EXPECT_TRUE(Child(VehicleDetector::kShownWhileEmpty)->activeSelf());
    EXPECT_FALSE(Child(VehicleDetector::kShownWhileRiding)->activeSelf());
    EXPECT_FALSE(Child(VehicleDetector::kAlsoShownWhileRiding)->activeSelf());
    EXPECT_TRUE(bodyRenderer->enabled());
    for (int i = VehicleDetector::kFirstPushingCollider; i <= VehicleDetector::kLastPushingCollider; ++i)
        EXPECT_FALSE(Child(i)->GetComponent<BoxCollider>()->enabled()) << "left to the traffic car's reset";
}

// The lambda turns each case name into the test's suffix, so the names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Views, TaxiView,
                         ::testing::Values(ViewCase{"FirstPerson", false}, ViewCase{"ThirdPerson", true}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

// Brackets kLeavingDelay as the boarding test does its hold: still stopped 1.8 seconds after
// getting out, running after 2.1.
TEST_F(TaxiRide, TheTaxiCountsAsRunningTwoSecondsAfterThePlayerGotOut) {
    BuildRide();
    Board();
    Seconds(2.1f);
    SetDown();
    EXPECT_FALSE(traffic->carrun);
    Seconds(1.8f);
    EXPECT_FALSE(traffic->carrun);
    Seconds(0.3f);
    EXPECT_TRUE(traffic->carrun);
}

TEST_F(TaxiRide, LeavingTheBoxInsideTheSphereSetsDownAndComingBackBoardsAgain) {
    BuildRide();
    Board();
    Seconds(2.1f);
    // The box ends 2 ahead of the taxi, while this point is about 4.1 from the sphere's centre (1
    // up, 4 ahead), within its radius of 5. So one volume is left and the other is not.
    PutPlayer(kTaxiPlace + Vector3(0, 1, 4));  // out of the box, inside the sphere
    EXPECT_FALSE(hub->ontaxi);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    PutPlayer(kTaxiPlace + Vector3(0, 1, 0));
    EXPECT_TRUE(hub->ontaxi) << "back in the box";
    Seconds(2.1f);
    SetDown();  // out of both: set down once per volume, with the same result
    EXPECT_FALSE(hub->ontaxi);
    EXPECT_EQ(static_cast<int>(body->constraints), 112);
}

// Same car and same spot as in the boarding tests; the missing taxi tag alone must keep the player
// out.
TEST_F(TaxiRide, ACarThatIsNoTaxiCarriesNobody) {
    BuildRide("Untagged");
    Board();
    EXPECT_FALSE(hub->ontaxi);
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_FLOAT_EQ(engineSound->pitch, 0.25f);
}

}  // namespace
