/*
 * Checks that refused screen values warn and change nothing, within a table of its own.
 */
#include "engine/services/Screen.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/services/LogCapture.h"
#include "engine/services/RunState.h"

TEST(Screen, RefusesImpossibleValuesWithAWarning) {
    RunState run;
    // Values other than the defaults show that a refusal keeps the old setting and does not reset
    // it.
    Screen::SetSize(800, 600);
    Screen::SetDpi(144.0f);
    LogCapture capture;
    // Gives two warnings, one per side; dpi and sleep timeout bring the total to four.
    Screen::SetSize(-5, 0);
    Screen::SetDpi(std::numeric_limits<float>::quiet_NaN());
    Screen::SetSleepTimeout(-7);
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 4u);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_EQ(Screen::dpi(), 144.0f);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
}
