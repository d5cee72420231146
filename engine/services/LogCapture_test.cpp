/*
 * Logs through Debug while captures are alive, then checks what they recorded and what reached
 * stderr. The stderr capture encloses the LogCapture's whole life, so output at its destruction
 * would be noticed too.
 */
#include "engine/services/LogCapture.h"

#include <gtest/gtest.h>

TEST(LogCapture, RecordsSeverityAndTextInsteadOfPrinting) {
    testing::internal::CaptureStderr();
    {
        LogCapture capture;
        Debug::Log("loaded 3 scenes");
        Debug::LogWarning("missing clip \"roar\"");
        Debug::LogError("bad field");
        Debug::LogError("bad field again");
        // Stops the test on a wrong count, because the next lines index into the list.
        ASSERT_EQ(capture.messages().size(), 4u);
        EXPECT_EQ(capture.messages()[1].severity, LogSeverity::Warning);
        EXPECT_EQ(capture.messages()[1].text, "missing clip \"roar\"");
        EXPECT_EQ(capture.Count(LogSeverity::Info), 1u);
        EXPECT_EQ(capture.Count(LogSeverity::Error), 2u);
        EXPECT_TRUE(capture.Contains("roar"));
        EXPECT_TRUE(capture.Contains(LogSeverity::Error, "bad"));
        EXPECT_FALSE(capture.Contains(LogSeverity::Info, "bad"));
        // Empties the record while the capture stays alive and keeps listening.
        capture.Clear();
        EXPECT_TRUE(capture.messages().empty());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(LogCapture, NestedCapturesBothRecordAndEndIndependently) {
    LogCapture outer;
    {
        LogCapture inner;
        Debug::LogWarning("inside");
        EXPECT_EQ(inner.Count(LogSeverity::Warning), 1u);
    }
    // The inner capture is gone by now, so only the outer one gets this message, its second after
    // "inside".
    Debug::LogWarning("after");
    EXPECT_EQ(outer.Count(LogSeverity::Warning), 2u);
}

TEST(LogCapture, EchoKeepsPrinting) {
    testing::internal::CaptureStderr();
    {
        LogCapture capture(true);
        Debug::LogWarning("seen twice");
        EXPECT_EQ(capture.Count(LogSeverity::Warning), 1u);
    }
    // The exact match also shows that the line was printed just once.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] seen twice\n");
}
