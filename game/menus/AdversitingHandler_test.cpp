/*
 * Checks how the video handler keeps its singleton, counts attempts and pays money, using results
 * and readiness set on Advertisement. The fixture deletes the singleton before and after each
 * test, because LoadIfNotExists creates one that would otherwise outlive it. Showing a ready
 * rewarded video only starts it; the engine steps that follow bring the result, and only then do
 * the count and the money change.
 */
#include "game/menus/AdversitingHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Advertisement.h"

namespace {

class FrameworkAdverts : public ::testing::Test {
  protected:
    void SetUp() override { Drop(); }
    void TearDown() override { Drop(); }
    // The destructor sets Singleton back to null, so a second call deletes null and does nothing.
    // A handler local to a test is gone before TearDown and is not deleted twice.
    static void Drop() { delete AdversitingHandler::Singleton; }
    Engine engine;
};

TEST_F(FrameworkAdverts, TheFirstShowMakesTheHandlerAndLaterHandlersDoNotReplaceIt) {
    ASSERT_EQ(AdversitingHandler::Singleton, nullptr);
    AdversitingHandler::LoadIfNotExists("first");
    AdversitingHandler* first = AdversitingHandler::Singleton;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PerVideoMoneyIncrease, 2500);
    EXPECT_TRUE(first->weCanSeeVideosNow);
    // A handler on the stack leaves Singleton alone both when built and when destroyed, since
    // Singleton already points to the first one.
    AdversitingHandler second("second");
    EXPECT_EQ(AdversitingHandler::Singleton, first);
    AdversitingHandler::LoadIfNotExists("again");
    EXPECT_EQ(AdversitingHandler::Singleton, first);
}

struct ResultCase {
    const char* name;
    ShowResult result;
    // The money expected after one video, starting from 0 at 2500 per paid video.
    int paid;
};

// GoogleTest finds this by name and prints the case's name in failure messages.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameworkAdvertResult : public FrameworkAdverts, public ::testing::WithParamInterface<ResultCase> {};

// A video shown through the service: the handler waits while it runs, then counts the attempt and
// pays for a finished or a skipped one.
TEST_P(FrameworkAdvertResult, PaysForWatchedOrSkippedVideosOnly) {
    LogCapture capture;
    Advertisement::SetForcedResult(GetParam().result);
    AdversitingHandler::LoadIfNotExists("test");
    AdversitingHandler& handler = *AdversitingHandler::Singleton;
    // Starting from 2 makes one counted attempt visible as 1, apart from the floor at 0.
    handler.leftVideosToSee = 2;
    // Relies on advertising being enabled; when it is off, ShowVideo pays at once and never clears
    // weCanSeeVideosNow.
    handler.ShowVideo(true, "paying");
    EXPECT_FALSE(handler.weCanSeeVideosNow);
    EXPECT_TRUE(capture.Contains(LogSeverity::Info, "ShowVideo -> paying"));
    // The result callback runs within these steps and reaches the handler through Singleton.
    engine.Step(2);
    EXPECT_TRUE(handler.weCanSeeVideosNow);
    EXPECT_EQ(handler.leftVideosToSee, 1);
    EXPECT_EQ(handler.actualPlayerMoney, GetParam().paid);
    EXPECT_EQ(capture.Count(LogSeverity::Error), GetParam().result == ShowResult::Failed ? 1u : 0u);
    // The forced result belongs to Advertisement, not to the handler, so deleting the handler
    // would not clear it.
    Advertisement::SetForcedResult(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Results, FrameworkAdvertResult,
                         ::testing::Values(ResultCase{"Finished", ShowResult::Finished, 2500},
                                           ResultCase{"Skipped", ShowResult::Skipped, 2500},
                                           ResultCase{"Failed", ShowResult::Failed, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameworkAdverts, APlacementNotReadyCountsTheAttemptAndStaysReady) {
    // With the placement not ready, ShowServiceVideo returns false and ShowVideo counts the
    // attempt itself, so this test needs no engine step.
    Advertisement::SetReady("rewardedVideoZone", false);
    AdversitingHandler::LoadIfNotExists("test");
    AdversitingHandler& handler = *AdversitingHandler::Singleton;
    handler.leftVideosToSee = 1;
    handler.ShowVideo(true, "paying");
    EXPECT_TRUE(handler.weCanSeeVideosNow);
    EXPECT_EQ(handler.leftVideosToSee, 0);
    handler.ShowVideo(true, "paying");
    EXPECT_EQ(handler.leftVideosToSee, 0);  // never below 0
    EXPECT_EQ(handler.actualPlayerMoney, 0);
}

TEST_F(FrameworkAdverts, AFailedVideoWithNoneLeftStaysAtZero) {
    LogCapture capture;
    // SetUp left no singleton, so this local handler becomes it and clears it again when the test
    // ends.
    AdversitingHandler handler("test");
    handler.HandleServiceVideoResult(ShowResult::Failed);
    EXPECT_EQ(handler.leftVideosToSee, 0);
    EXPECT_TRUE(capture.Contains(LogSeverity::Error, "The ad failed to be shown."));
}

// The plain video goes to the default placement and reports nothing back.
TEST_F(FrameworkAdverts, APlainVideoUsesTheDefaultPlacement) {
    Advertisement::SetReady("", true);
    // The two placements get opposite readiness, so asking for the wrong one would fail one of the
    // checks below.
    Advertisement::SetReady("rewardedVideoZone", false);
    AdversitingHandler handler("test");
    EXPECT_TRUE(handler.ShowServiceVideo(false));
    EXPECT_TRUE(Advertisement::isShowing());
    EXPECT_FALSE(handler.ShowServiceVideo(true));
}

}  // namespace
