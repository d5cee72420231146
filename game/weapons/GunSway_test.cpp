#include "game/weapons/GunSway.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "game/weapons/Ironsights.h"
#include "game/weapons/WeaponRigTesting.h"

namespace {

constexpr int kHandSlot = 3;

// The armed player whose weapon root sways behind the look.
class SwayTest : public WeaponRig {
  protected:
    void Arm() {
        BuildArmed({1, kHandSlot}, kSlots, [&] {
            sights = player->AddComponent<Ironsights>();
            sway = root->AddComponent<GunSway>();
            sway->cameraObj = pivot;
        });
        PastStartLock();
    }
    void Turn(float mouseX, int frames) {
        Input::SetScriptedAxis("Mouse X", mouseX);
        Frames(frames);
        Input::ClearScriptedAxis("Mouse X");
    }

    Ironsights* sights = nullptr;
    GunSway* sway = nullptr;
};

struct TurnCase {
    const char* name;
    float mouseX;     // per frame
    bool atTheLimit;  // the offset reaches swingAmt
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class SwayBehindTurns : public SwayTest, public ::testing::WithParamInterface<TurnCase> {};

// Turning right leaves the weapon behind to the left, by more for a faster turn, and never by more than
// swingAmt.
TEST_P(SwayBehindTurns, OffsetGrowsWithTheTurnUpToSwingAmt) {
    const TurnCase& c = GetParam();
    Arm();
    float most = 0.0f;
    Input::SetScriptedAxis("Mouse X", c.mouseX);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_LE(std::fabs(sights->side), sway->swingAmt + 1e-6f);
        most = std::min(most, sights->side);
    }
    Input::ClearScriptedAxis("Mouse X");
    EXPECT_LT(most, 0.0f) << "a right turn leaves the weapon to the left";
    if (c.atTheLimit)
        EXPECT_NEAR(most, -sway->swingAmt, 1e-5f);
    else
        EXPECT_GT(most, -0.9f * sway->swingAmt);
}

INSTANTIATE_TEST_SUITE_P(Sway, SwayBehindTurns,
                         ::testing::Values(TurnCase{"SlowTurn", 0.05f, false},
                                           TurnCase{"FastTurn", 5.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Within 0.2 s after the view was moved (a teleport or a view switch) the offsets hold still; then they
// follow the look again.
TEST_F(SwayTest, OffsetsHoldJustAfterTheViewWasMoved) {
    Arm();
    Turn(5.0f, 10);
    const float held = sights->side;
    ASSERT_LT(held, 0.0f);
    look->playerMovedTime = Time::time();
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(sights->side, held);
    Seconds(0.3f);
    EXPECT_NEAR(sights->side, 0.0f, 1e-4f) << "the view is still, the weapon comes back";
}

// The sway object faces where the look faces.
TEST_F(SwayTest, FacesAlongTheLook) {
    Arm();
    Turn(2.0f, 20);
    Seconds(0.5f);
    const float lookYaw = pivot->transform()->eulerAngles().y;
    const float swayYaw = root->transform()->eulerAngles().y;
    EXPECT_NEAR(Mathf::DeltaAngle(lookYaw, swayYaw), 0.0f, 1.0f);
}

}  // namespace
