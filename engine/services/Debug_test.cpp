/*
 * Checks the printed form of each severity and that Assert logs only on a false condition.
 */
#include "engine/services/Debug.h"

#include <gtest/gtest.h>

#include "engine/services/LogCapture.h"

TEST(Debug, PrintsEachSeverityWithItsPrefix) {
    // No LogCapture may be alive here, or the messages would not reach stderr.
    testing::internal::CaptureStderr();
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[info] a\n[warning] b\n[error] c\n");
}

TEST(Debug, AssertLogsAnErrorOnlyWhenFalse) {
    LogCapture capture;
    Debug::Assert(true, "never shown");
    Debug::Assert(false, "wheel count is 3");
    // ASSERT ends the test here on a wrong count, before messages()[0] is read.
    ASSERT_EQ(capture.messages().size(), 1u);
    EXPECT_EQ(capture.messages()[0].severity, LogSeverity::Error);
    EXPECT_EQ(capture.messages()[0].text, "Assertion failed: wheel count is 3");
}
