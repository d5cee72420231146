/*
 * Plays adverts through the static Advertisement calls while a fixture Engine steps frames, then
 * compares the results that come back. Record returns a callback that appends to a shared list, so
 * a test sees both the outcome and how often it arrived. With an engine, results come during a
 * later Step, so the list is checked after stepping. The last test has no engine and gets its
 * failure inside Show itself.
 */
#include "engine/ui/Advertisement.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/AdvertPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UITestScene.h"

namespace {

class Adverts : public ::testing::Test {
  protected:
    std::vector<ShowResult> results;
    Advertisement::Callback Record() {
        return [this](ShowResult r) { results.push_back(r); };
    }
    // Declared after the list, so it is destroyed first: the list that the callbacks write to
    // still exists while the engine shuts down.
    Engine engine;
};

TEST_F(Adverts, ForcedResultArrivesOnceInALaterFrame) {
    for (ShowResult forced : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        results.clear();
        Advertisement::SetForcedResult(forced);
        Advertisement::Show("rewardedVideo", Record());
        EXPECT_TRUE(results.empty());  // never from inside Show
        engine.Step(3);
        EXPECT_EQ(results, std::vector<ShowResult>{forced});
    }
}

TEST_F(Adverts, CountdownFinishesOnUnscaledTime) {
    Time::SetTimeScale(0.0f);
    Advertisement::SetDuration(1.0f);
    ASSERT_TRUE(Advertisement::IsReady("rewardedVideo"));
    Advertisement::Show("rewardedVideo", Record());
    // Of the one-second countdown, 30 steps leave some to run and 70 in all use it up, although
    // scaled time stands still.
    engine.Step(30);
    EXPECT_TRUE(Advertisement::isShowing());
    EXPECT_FALSE(Advertisement::IsReady("rewardedVideo"));
    engine.Step(40);
    EXPECT_FALSE(Advertisement::isShowing());
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
    Time::SetTimeScale(1.0f);
}

TEST_F(Adverts, SkipButtonSkips) {
    Advertisement::Show("video", Record());
    engine.Step(1);
    Rect skip = UIModule::instance()->adverts().SkipButtonRect();
    // The rectangle counts y from the top, the pointer from the bottom of a 720-pixel screen: a
    // centre at y 40 is clicked at 680.
    uitest::Click(engine, Vector2(skip.center().x, 720 - skip.center().y));
    engine.Step(1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
    // Long enough for the default five seconds to run out, as one second fits in 70 steps; a
    // countdown left running would add a second result.
    engine.Step(400);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(Adverts, PanelCoversTheCanvas) {
    Canvas* canvas = uitest::MakeCanvas();
    Image* image = uitest::MakeElement<Image>("Play", canvas->transform(), Vector2(), Vector2(200, 200));
    Button* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->AddClickListener([&] { ++clicks; });
    Advertisement::Show("video", Record());
    uitest::Click(engine, Vector2(640, 360));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Adverts, NotReadyPlacementFails) {
    LogCapture capture;
    Advertisement::SetReady("rewardedVideoZone", false);
    EXPECT_FALSE(Advertisement::IsReady("rewardedVideoZone"));
    EXPECT_TRUE(Advertisement::IsReady("rewardedVideo"));
    EXPECT_FALSE(Advertisement::IsReady("unknownPlacement"));
    Advertisement::Show("rewardedVideoZone", Record());
    Advertisement::Show("unknownPlacement", Record());
    engine.Step(1);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Failed}));
    EXPECT_EQ(capture.Count(LogSeverity::Warning), 2u);
    Advertisement::SetReady("", false);
    EXPECT_FALSE(Advertisement::IsReady("rewardedVideo"));
}

TEST_F(Adverts, SecondShowWhileShowingFails) {
    LogCapture capture;
    Advertisement::Show("video", Record());
    Advertisement::Show("video", Record());
    engine.Step(1);
    // Just the refused second call has reported; the first advert is still counting down and its
    // callback waits.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_TRUE(Advertisement::isShowing());
}

TEST(AdvertsWithoutEngine, ShowFailsAtOnce) {
    LogCapture capture;
    std::vector<ShowResult> results;
    Advertisement::Show("video", [&](ShowResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_FALSE(Advertisement::IsReady());
}

}  // namespace
