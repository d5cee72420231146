#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class ShowResult { Failed, Skipped, Finished };

// The video-advert service. On the desktop a local stand-in shows a full-screen
// panel with a countdown and a skip button; the result arrives once per show,
// on the main thread in a later interface pass (it works while time is frozen).
// Placements are plain names ("rewardedVideo", "video", "rewardedVideoZone");
// an empty name is the default placement.
class Advertisement {
  public:
    using Callback = std::function<void(ShowResult)>;

    static void Initialize(std::string_view gameId, bool testMode = false);
    static bool isInitialized();
    static bool IsReady(std::string_view placement = {});
    static void Show(std::string_view placement = {}, Callback callback = {});
    static bool isShowing();

    // Test and demo settings: every show ends at once with `result` (nullopt: the panel runs).
    static void SetForcedResult(std::optional<ShowResult> result);
    // Readiness of one placement (or of every placement with an empty name).
    static void SetReady(std::string_view placement, bool ready);
    // Seconds the stand-in's countdown runs before the advert counts as watched.
    static void SetDuration(float seconds);
};
