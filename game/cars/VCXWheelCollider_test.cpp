// The skid feeder: when a tyre marks the ground, how dark, and the strips it lays on a real car.
#include "game/cars/VCXWheelCollider.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/services/LogCapture.h"
#include "game/cars/CarRigTesting.h"
#include "game/cars/VCXSkidmarks.h"

namespace {

// One row of the threshold table, passed straight to Skids without a car or an engine.
struct SlipCase {
    std::string name;
    float forward, sideways, speed;
    bool skids;
};

// googletest finds this overload by argument-dependent lookup and prints the case's name on
// failure instead of its raw bytes.
void PrintTo(const SlipCase& c, std::ostream* os) {
    *os << c.name;
}

class SkidThreshold : public ::testing::TestWithParam<SlipCase> {};

TEST_P(SkidThreshold, ForwardOverHalfOrSidewaysOverAQuarterAboveOneMetreASecond) {
    const SlipCase& c = GetParam();
    EXPECT_EQ(VCXWheelCollider::Skids(c.forward, c.sideways, 0.25f, c.speed), c.skids);
}

INSTANTIATE_TEST_SUITE_P(Feeder, SkidThreshold,
                         ::testing::Values(SlipCase{"ForwardAtHalf", 0.5f, 0.0f, 10.0f, false},
                                           SlipCase{"ForwardPastHalf", 0.51f, 0.0f, 10.0f, true},
                                           SlipCase{"ForwardPastHalfBackwards", -0.51f, 0.0f, 10.0f, true},
                                           SlipCase{"SidewaysAtAQuarter", 0.0f, 0.25f, 10.0f, false},
                                           SlipCase{"SidewaysPointThree", 0.0f, 0.3f, 10.0f, true},
                                           // A slide to the left marks as a slide to the right does.
                                           SlipCase{"SidewaysToTheOtherSide", 0.0f, -0.3f, 10.0f, true},
                                           SlipCase{"SlidingAtOneMetreASecond", 0.0f, 0.8f, 1.0f, false},
                                           SlipCase{"SlidingJustFaster", 0.0f, 0.8f, 1.01f, true}),
                         [](const ::testing::TestParamInfo<SlipCase>& info) { return info.param.name; });

TEST(Feeder, TheMarkDarkensWithBothSlipsWhateverTheirSign) {
    // This comes to 0.2 + 0.4 = 0.6, and turning both signs round must not change it.
    EXPECT_FLOAT_EQ(VCXWheelCollider::MarkIntensity(1.0f, 0.4f), 0.4f * 0.5f + 1.0f / 2.5f);
    EXPECT_FLOAT_EQ(VCXWheelCollider::MarkIntensity(-1.0f, -0.4f),
                    VCXWheelCollider::MarkIntensity(1.0f, 0.4f));
}

class FeederOnACar : public CarRig {
  protected:
    // Call this before BuildRunning, because each wheel looks for the skid-mark object only once,
    // in Start.
    void WithSkidmarks() { marks = GameObject::Create("Skidmarks")->AddComponent<VCXSkidmarks>(); }
    VCXSkidmarks* marks = nullptr;
};

TEST_F(FeederOnACar, CoastingStraightLaysNothing) {
    WithSkidmarks();
    BuildRunning();
    DriveTo(40.0f);  // pulling away spins the driven wheels, which may mark
    Seconds(1.0f);   // the pedal eases back
    // Counting starts after the settling second, so marks from pulling away do not matter.
    const int before = marks->numMarks;
    Seconds(1.0f);
    // The car still rolls far above the 1 m/s limit, so it is the lack of slip that keeps marks
    // away.
    EXPECT_GT(body->velocity().magnitude(), 5.0f);
    EXPECT_EQ(marks->numMarks, before);
}

TEST_F(FeederOnACar, ASidewaysSlideLaysOneStripPerWheelUntilItStops) {
    WithSkidmarks();
    BuildRunning();
    // Thrown sideways at 8 m/s, the tyres slide across the ground.
    body->SetVelocity(Vector3(8, 0, 0));
    Frames(5);
    EXPECT_GT(marks->numMarks, 0);
    // One wheel is followed as a sample, since each keeps its own strip index.
    auto* wheel = model->FrontLeftWheelCollider->GetComponent<VCXWheelCollider>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_GT(wheel->wheelSlipAmountSideways, 0.25f);
    EXPECT_NE(wheel->lastSkidmark, -1);
    // Each wheel continues its own strip: its last section follows on from its previous one.
    const int last = wheel->lastSkidmark;
    Frames(1);
    // The skid may pause in this very frame, which resets the index to -1 and leaves no link to
    // check.
    if (wheel->lastSkidmark != -1) {
        // The index is taken modulo 1024 to find the section's slot in the array.
        EXPECT_EQ(marks->skidmarks[wheel->lastSkidmark % 1024].lastIndex, last);
    }
    Seconds(3.0f);  // the slide is over
    EXPECT_EQ(wheel->lastSkidmark, -1);
    const int after = marks->numMarks;
    Seconds(0.5f);
    EXPECT_EQ(marks->numMarks, after);
}

TEST_F(FeederOnACar, HardBrakingWithoutAntiLockMarksTheRoad) {
    WithSkidmarks();
    // With anti-lock off the brakes can lock the wheels, which raises the forward slip on a
    // straight road.
    BuildRunning([](VCXCarControllerV2& m) { m.ABS = false; });
    DriveTo(60.0f);
    // Taken after the run-up, so only marks from braking count.
    const int before = marks->numMarks;
    Hold(KeyCode::S, true);
    Seconds(1.0f);
    Hold(KeyCode::S, false);
    EXPECT_GT(marks->numMarks, before);
}

TEST_F(FeederOnACar, WithoutASkidMarkObjectEachWheelSaysSoOnce) {
    LogCapture log;
    BuildRunning();
    // The slide would mark the road if it could, giving the feeder many physics steps in which to
    // repeat its message.
    body->SetVelocity(Vector3(8, 0, 0));
    Seconds(1.0f);
    int lines = 0;
    // Searching back from position 0 makes this a starts-with test, as the message goes on with
    // the wheel's name.
    for (const LogMessage& m : log.messages())
        if (m.text.rfind("No skidmarks object found. Skidmarks will not be drawn.", 0) == 0) ++lines;
    // Four wheels give one line each.
    EXPECT_EQ(lines, 4);
}

}  // namespace
