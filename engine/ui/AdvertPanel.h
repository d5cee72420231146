#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Advertisement.h"
#include "engine/ui/PointerInput.h"

class UIPainter;

// The desktop stand-in for video adverts, one per engine: the countdown panel,
// the readiness of placements and the results waiting to be delivered.
class AdvertPanel {
  public:
    AdvertPanel();

    bool IsReady(const std::string& placement) const;
    void Show(const std::string& placement, Advertisement::Callback callback);
    bool showing() const { return showing_; }
    // Hands out results decided in an earlier frame.
    void DeliverPending();
    // Runs the countdown and the skip button, and draws the panel.
    void Update(float unscaledDeltaTime, const std::vector<PointerSample>& pointers, UIPainter& painter);
    // The skip button's rectangle (top-left screen coordinates).
    Rect SkipButtonRect() const;
    float remaining() const { return remaining_; }

    std::optional<ShowResult> forcedResult;
    std::map<std::string, bool> ready;
    bool allReady = true;
    float duration = 5.0f;
    bool initialized = false;

  private:
    void Finish(ShowResult result);
    void PaintFilm(UIPainter& painter, float width, float height) const;

    bool showing_ = false;
    std::string placement_;
    Advertisement::Callback callback_;
    float remaining_ = 0.0f;
    bool skipPressed_ = false;
    bool wasDown_ = false;
    struct Pending {
        Advertisement::Callback callback;
        ShowResult result;
    };
    std::vector<Pending> pending_;
};
