/*
 * Checks carrying at two levels. The reach and impulse formulas are called directly with tables of
 * numbers, and the carry itself runs on the walking player from PlayerRig with scripted keys. Each
 * carry test holds F past the 0.3 s gate, or deliberately not, and then ends the carry in one way:
 * release, throw, zoom or distance. The crate's own damping of 0.1 against 10 while held shows
 * whether it was let go properly.
 */
#include "game/player/DragRigidbody.h"

#include "game/player/PlayerRigTesting.h"

namespace {

// Each case uses a reach of 2.5. An expected 2.5 therefore means no correction, and 5.0 means
// division by a share of one half.
struct ReachCase {
    const char* name;
    float heightMod, capsuleHeight, expected;
};

class CorrectedReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(CorrectedReach, ScalesTheReachByTheStandingShare) {
    const ReachCase c = GetParam();
    EXPECT_FLOAT_EQ(DragRigidbody::CorrectedReach(2.5f, c.heightMod, c.capsuleHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(DragRigidbody, CorrectedReach,
                         ::testing::Values(ReachCase{"NoHeightChange", 0.0f, 2.0f, 2.5f},
                                           ReachCase{"HalfTheHeight", 1.0f, 2.0f, 5.0f},
                                           // the height change equal to the capsule would divide by zero
                                           ReachCase{"EqualHeightsKeepThePlainReach", 2.0f, 2.0f, 2.5f},
                                           ReachCase{"NoCapsuleKeepsThePlainReach", 0.5f, 0.0f, 2.5f},
                                           ReachCase{"LargerChangeKeepsThePlainReach", 3.0f, 2.0f, 2.5f}),
                         [](const ::testing::TestParamInfo<ReachCase>& info) { return info.param.name; });

// The mass of exactly 1 pins the boundary: it uses its own mass, not the light value, so the
// impulse is 7 and not 3.5.
TEST(ThrowImpulse, LightBodiesCountAsHalfAUnit) {
    EXPECT_FLOAT_EQ(DragRigidbody::ThrowImpulse(7.0f, 0.2f), 3.5f);
    EXPECT_FLOAT_EQ(DragRigidbody::ThrowImpulse(7.0f, 4.0f), 28.0f);
    EXPECT_FLOAT_EQ(DragRigidbody::ThrowImpulse(7.0f, 1.0f), 7.0f);
}

constexpr int kCrateLayer = 8;

// The walking player with the carry component, facing a table 1.6 m ahead with a loose crate on it.
class CarryTest : public PlayerRig {
  protected:
    void SetUp() override {
        PlayerRig::SetUp();
        // Build comes before the component is added, since the player must exist by then.
        Build();
        drag = player->AddComponent<DragRigidbody>();
        // A mask with bit 8 alone, so the pick-up ray ignores the table under the crate.
        drag->layersToDrag = 1 << kCrateLayer;
        Box("Table", Vector3(0, 0.75f, 1.6f), Vector3(1.2f, 1.5f, 1.2f));
        crateObj = GameObject::Create("Crate");
        crateObj->SetLayer(kCrateLayer);
        // The table top is at 1.5 m and the crate's lower face at 1.81 - 0.3 = 1.51 m, so it drops
        // one centimetre and settles during the half second below.
        crateObj->transform()->SetPosition(Vector3(0, 1.81f, 1.6f));
        crateObj->AddComponent<BoxCollider>()->size = Vector3(0.6f, 0.6f, 0.6f);
        crate = crateObj->AddComponent<Rigidbody>();
        crate->mass = 4.0f;
        // Differs from the carry's 10, so a missing restore would be noticed.
        crate->drag = 0.1f;
        Seconds(0.5f);
    }
    Rigidbody* crate = nullptr;
    GameObject* crateObj = nullptr;
    DragRigidbody* drag = nullptr;
};

TEST_F(CarryTest, HoldingUseOnALooseCrateStartsACarryAfterTheGate) {
    Hold(KeyCode::F, true);
    Seconds(0.2f);
    EXPECT_FALSE(drag->dragState) << "not within 0.3 s of the press";
    // Now 0.5 s after the press, past the gate.
    Seconds(0.3f);
    EXPECT_TRUE(drag->dragState);
    EXPECT_TRUE(walker->holdingObject);
    EXPECT_FLOAT_EQ(crate->drag, 10.0f) << "damped while held";
    Hold(KeyCode::F, false);
    Frames(2);
    EXPECT_FALSE(drag->dragState);
    EXPECT_FALSE(walker->holdingObject);
    EXPECT_FLOAT_EQ(crate->drag, 0.1f) << "its own damping comes back";
}

// Each press lasts 0.15 s, half the gate, and use is not held in between, so the conditions for a
// pick-up are not met at any time.
TEST_F(CarryTest, TwoQuickPressesNeverStartACarry) {
    for (int i = 0; i < 2; ++i) {
        Hold(KeyCode::F, true);
        Seconds(0.15f);
        Hold(KeyCode::F, false);
        Seconds(0.1f);
    }
    EXPECT_FALSE(drag->dragState);
    EXPECT_FALSE(walker->holdingObject);
}

TEST_F(CarryTest, AMissSpendsThePress) {
    crateObj->SetActive(false);
    Hold(KeyCode::F, true);
    Seconds(0.5f);
    EXPECT_FALSE(drag->dragState);
    EXPECT_TRUE(hub->pressButtonUpState);
    // The crate is back in reach and use is still held, so the spent press is what prevents the
    // pick-up.
    crateObj->SetActive(true);
    Seconds(0.5f);
    EXPECT_FALSE(drag->dragState) << "the same press does not try again";
}

struct ThrowCase {
    const char* name;
    float mass;
    float minSpeed, maxSpeed;  // forward speed just after the throw: 7 × (mass, or 0.5 below 1) / mass
};

// CarryTest already brings in the test base class, so the parameter comes through the interface
// alone; TestWithParam would add that base a second time.
class CarryThrow : public CarryTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(CarryThrow, FireThrowsTheCrateAlongTheView) {
    const ThrowCase c = GetParam();
    // Set before the pick-up, because the impulse is worked out from the mass at the moment of the
    // throw.
    crate->mass = c.mass;
    Seconds(0.2f);
    Hold(KeyCode::F, true);
    Seconds(0.6f);
    ASSERT_TRUE(drag->dragState);
    Input::SetScriptedKey(KeyCode::Mouse0, true);
    // One frame is enough for the carry loop to see the fire press, throw and end.
    Frames(1);
    Input::SetScriptedKey(KeyCode::Mouse0, false);
    EXPECT_FALSE(drag->dragState);
    EXPECT_FALSE(walker->holdingObject);
    EXPECT_TRUE(hub->pressButtonUpState);
    Frames(2);
    // The light crate should leave at 3.5 / 0.2 = 17.5 and the heavy one at 28 / 4 = 7; the ranges
    // leave room for damping and contact.
    EXPECT_GT(crate->velocity().z, c.minSpeed);
    EXPECT_LT(crate->velocity().z, c.maxSpeed);
}

INSTANTIATE_TEST_SUITE_P(DragRigidbody, CarryThrow,
                         ::testing::Values(ThrowCase{"LightCrateFliesFast", 0.2f, 12.0f, 19.0f},
                                           ThrowCase{"HeavierCrateAtSevenMetres", 4.0f, 5.0f, 8.0f}),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) { return info.param.name; });

TEST_F(CarryTest, ZoomingDropsTheCrateAtOnce) {
    Hold(KeyCode::F, true);
    Seconds(0.6f);
    ASSERT_TRUE(drag->dragState);
    // Set directly on the player, so the test does not depend on a weapon that can zoom.
    hub->zoomed = true;
    Frames(1);
    EXPECT_FALSE(drag->dragState);
    EXPECT_FLOAT_EQ(crate->drag, 0.1f);
}

TEST_F(CarryTest, ACrateLeftBehindIsDropped) {
    Hold(KeyCode::F, true);
    Seconds(0.6f);
    ASSERT_TRUE(drag->dragState);
    // Pinned in place, as if snagged: the player walks on until it trails beyond 1.4 × the reach.
    crate->isKinematic = true;
    // The same product the carry loop compares with, built from the live values instead of fixed
    // numbers.
    const float limit = (drag->reachDistanceAmt + control->zoomDistance) * 1.4f;
    bool dropped = false;
    // At 0.1 m per frame the player backs off at most 12 m, which bounds the loop if the drop does
    // not come.
    for (int i = 0; i < 120 && !dropped; ++i) {
        player->transform()->SetPosition(player->transform()->position() + Vector3(0, 0, -0.1f));
        // The pivot is moved along by hand, 0.9 m above the player, in step with each jump.
        pivot->transform()->SetPosition(player->transform()->position() + Vector3(0, 0.9f, 0));
        Frames(1);
        const float away =
            Vector3::Distance(crateObj->transform()->position(), camera->transform()->position());
        if (!drag->dragState) {
            dropped = true;
            // The slack of 0.2 m is two steps of movement, as the distance here is measured after
            // the frame in which the carry loop made its decision.
            EXPECT_GE(away, limit - 0.2f);
        } else {
            EXPECT_LT(away, limit + 0.2f) << "held while near";
        }
    }
    // Without this the loop could run out with the crate still held and no check failing.
    EXPECT_TRUE(dropped);
}

}  // namespace
