/*
 * Feeds scroll bar values through HandleInput and reads the resulting axis back from the input
 * manager by name.
 */
#include "game/framework/foundation/ZORInputAxisScrollbar.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

namespace {

struct ScrollCase {
    float value;
    float axis;
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << "value " << c.value;
}

class ScrollbarAxis : public ::testing::TestWithParam<ScrollCase> {
  protected:
    // The axis lives in a static input, so it is removed before the next case.
    void TearDown() override { ZORCrossPlatformInputManager::UnRegisterZORVirtualAxis("Zoom"); }
    Engine engine;
};

TEST_P(ScrollbarAxis, MapsZeroToOneOntoMinusOneToOne) {
    auto* scrollbar = GameObject::Create("Scrollbar")->AddComponent<ZORInputAxisScrollbar>();
    scrollbar->axis = "Zoom";
    scrollbar->HandleInput(GetParam().value);
    EXPECT_FLOAT_EQ(ZORCrossPlatformInputManager::GetAxis("Zoom"), GetParam().axis);
}

// Covers both ends, the middle and one point between. Names use the index because GoogleTest does
// not accept a decimal point or minus sign in them.
INSTANTIATE_TEST_SUITE_P(Values, ScrollbarAxis,
                         ::testing::Values(ScrollCase{0.0f, -1.0f}, ScrollCase{0.5f, 0.0f},
                                           ScrollCase{1.0f, 1.0f}, ScrollCase{0.75f, 0.5f}),
                         [](const auto& info) { return "Index" + std::to_string(info.index); });

}  // namespace
