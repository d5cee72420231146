#pragma once

#include <string>

#include "engine/core/Ref.h"

enum class ShowResult;

// Rewarded-video handler of the framework: a plain object, made on first use and kept in
// `Singleton` for the rest of the run. Its money counter is its own; nothing else reads it.
struct AdversitingHandler {
    // Set by the first constructed handler.
    static inline ::AdversitingHandler* Singleton;

    int PerVideoMoneyIncrease = 2500;
    bool weCanSeeVideosNow = true;
    int leftVideosToSee = 0;
    int actualPlayerMoney = 0;

    // The zone names the caller; it is not kept.
    explicit AdversitingHandler(const std::string& zone = {});
    AdversitingHandler(const AdversitingHandler&) = delete;
    AdversitingHandler& operator=(const AdversitingHandler&) = delete;
    ~AdversitingHandler();

    static void LoadIfNotExists(const std::string& zone);
    // Asks for a video for the caller `zone`; the handler is made first when there is none.
    void ShowVideo(bool rewarded, const std::string& zone);
    // Rewarded: the placement "rewardedVideoZone" with a result; otherwise the default placement.
    // False when the service has no such video ready.
    bool ShowServiceVideo(bool rewarded);
    void HandleServiceVideoResult(ShowResult result);

  private:
    void CountAttempt();
};
