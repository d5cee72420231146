/*
 * Simulates full-screen adverts with a countdown, an animated picture and a button that ends them
 * early. A request either starts the countdown or puts a result in a queue at once; `Update` then
 * moves the advert on, handles the pointer and paints, and `Finish` queues the outcome. Callbacks
 * of queued results run only in `DeliverPending`, apart from the painting and input code. The
 * static `Advertisement` calls forward to the panel of the running interface module and cope with
 * there being none.
 */
#include "engine/ui/AdvertPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/services/Debug.h"
#include "engine/services/Screen.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIPainter.h"

namespace {

AdvertPanel* Panel() {
    UIModule* m = UIModule::instance();
    return m ? &m->adverts() : nullptr;
}

// A case-sensitive search that only chooses the button's label; leaving early gives `Skipped` for
// every placement.
bool Rewarded(const std::string& placement) {
    return placement.find("rewarded") != std::string::npos;
}

}  // namespace

AdvertPanel::AdvertPanel() {
    // Any other name counts as not ready until `SetReady` adds it.
    for (const char* p : {"", "video", "rewardedVideo", "rewardedVideoZone"}) ready[p] = true;
}

bool AdvertPanel::IsReady(const std::string& placement) const {
    if (!allReady || showing_) return false;
    auto it = ready.find(placement);
    return it != ready.end() && it->second;
}

void AdvertPanel::Show(const std::string& placement, Advertisement::Callback callback) {
    // Tested before readiness, since `IsReady` is also false during an advert and would give the
    // wrong warning. The running advert keeps its own callback.
    if (showing_) {
        Debug::LogWarning("Advertisement: '" + placement + "' asked for while another advert is showing");
        pending_.push_back({std::move(callback), ShowResult::Failed});
        return;
    }
    if (!IsReady(placement)) {
        Debug::LogWarning("Advertisement: placement '" + placement + "' is not ready");
        pending_.push_back({std::move(callback), ShowResult::Failed});
        return;
    }
    // Comes after the readiness test, so a placement that is not ready fails even when a result is
    // forced.
    if (forcedResult) {
        pending_.push_back({std::move(callback), *forcedResult});
        return;
    }
    showing_ = true;
    placement_ = placement;
    callback_ = std::move(callback);
    // With a duration of 0 the advert ends in the next `Update`, before anything is painted.
    remaining_ = duration > 0.0f ? duration : 0.0f;
    skipPressed_ = false;
}

void AdvertPanel::DeliverPending() {
    // A callback may call `Show`, which can add to `pending_`. Swapping the list out first keeps
    // this loop valid and leaves new results for the next delivery.
    std::vector<Pending> due;
    due.swap(pending_);
    for (Pending& p : due)
        if (p.callback) p.callback(p.result);
}

void AdvertPanel::Finish(ShowResult result) {
    // Cleared before the result is delivered, so a callback can ask for another advert without
    // being refused because of this one.
    showing_ = false;
    pending_.push_back({std::move(callback_), result});
    callback_ = nullptr;
}

// The stand-in's "video": a screen in the middle where a block sweeps to and fro over a changing
// colour, and a bar under it that fills as the countdown runs.
void AdvertPanel::PaintFilm(UIPainter& painter, float w, float h) const {
    const float elapsed = duration - remaining_;
    const Rect screen(w * 0.25f, h * 0.12f, w * 0.5f, h * 0.26f);
    const float hue = 0.5f + 0.5f * std::sin(elapsed * 1.3f);
    painter.RectTopLeft(screen, Color(0.15f + 0.3f * hue, 0.2f, 0.45f - 0.25f * hue, 1.0f));
    const float block = screen.height * 0.4f;
    // Runs between 0 and 1: at 0 the block touches the left edge of the screen, at 1 the right
    // edge.
    const float sweep = 0.5f + 0.5f * std::sin(elapsed * 2.0f);
    painter.RectTopLeft(Rect(screen.x + sweep * (screen.width - block),
                             screen.y + (screen.height - block) * 0.5f, block, block),
                        Color(0.95f, 0.85f, 0.3f, 1.0f));
    // The duration can change during an advert: cut from 10 to 5 with 8 seconds left, it makes
    // `elapsed` -3, which the clamp turns into an empty bar. A duration of 0 gives a full bar and
    // avoids the division.
    const float done = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
    const Rect bar(screen.x, screen.yMax() + 8.0f, screen.width, 8.0f);
    painter.RectTopLeft(bar, Color(0.25f, 0.25f, 0.3f, 1.0f));
    painter.RectTopLeft(Rect(bar.x, bar.y, bar.width * done, bar.height), Color(0.9f, 0.2f, 0.15f, 1.0f));
}

Rect AdvertPanel::SkipButtonRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Measured from the top left, this leaves 20 pixels to the right of the button and 30 below
    // it.
    return Rect(w - 180.0f, h - 80.0f, 160.0f, 50.0f);
}

void AdvertPanel::Update(float dt, const std::vector<PointerSample>& pointers, UIPainter& painter) {
    if (!showing_) {
        wasDown_ = false;
        return;
    }
    // A NaN, infinite or negative step counts as 0, so it can neither end the advert nor lengthen
    // it.
    remaining_ -= std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
    float h = static_cast<float>(Screen::height());
    Rect skip = SkipButtonRect();
    bool down = false;
    for (const PointerSample& p : pointers) {
        // Pointer positions count y from the bottom, the button from the top: on a screen 600
        // high, y = 50 becomes 550, inside the button's 520 to 570.
        Vector2 top(p.position.x, h - p.position.y);
        if (p.down) {
            down = true;
            // The press must begin on the button and the release must land on it too; dragging
            // onto it from elsewhere does nothing.
            if (!wasDown_ && skip.Contains(top)) skipPressed_ = true;
        } else if (wasDown_ && skipPressed_ && skip.Contains(top)) {
            wasDown_ = false;
            Finish(ShowResult::Skipped);
            return;
        }
    }
    // Releasing away from the button cancels the press.
    if (!down) skipPressed_ = false;
    wasDown_ = down;
    // Tested after the pointers, so a skip in the frame where time runs out still reports
    // `Skipped`.
    if (remaining_ <= 0.0f) {
        Finish(ShowResult::Finished);
        return;
    }
    float w = static_cast<float>(Screen::width());
    painter.RectTopLeft(Rect(0, 0, w, h), Color(0.02f, 0.02f, 0.05f, 0.96f));
    PaintFilm(painter, w, h);
    TextRun look;
    look.size = 28.0f;
    look.color = Color::white;
    // Rounded up, so 2.1 seconds shows 3; the count never shows 0, because an advert with no time
    // left has already returned above.
    int seconds = static_cast<int>(std::ceil(remaining_));
    std::string label = "Advert (" + (placement_.empty() ? std::string("default") : placement_) + ")\n" +
                        std::to_string(seconds);
    TextLayout::Build(RichText::Plain(label, look), w)
        .Paint(painter, Rect(0, h * 0.4f, w, h * 0.2f), TextAnchor::MiddleCenter, Color::white, false);
    painter.RectTopLeft(skip, skipPressed_ ? Color(0.5f, 0.5f, 0.5f, 1.0f) : Color(0.3f, 0.3f, 0.3f, 1.0f));
    look.size = 22.0f;
    TextLayout::Build(RichText::Plain(Rewarded(placement_) ? "Close" : "Skip", look), skip.width)
        .Paint(painter, skip, TextAnchor::MiddleCenter, Color::white, false);
}

void Advertisement::Initialize(std::string_view, bool) {
    if (AdvertPanel* p = Panel()) p->initialized = true;
}

bool Advertisement::isInitialized() {
    AdvertPanel* p = Panel();
    return p && p->initialized;
}

bool Advertisement::IsReady(std::string_view placement) {
    AdvertPanel* p = Panel();
    return p && p->IsReady(std::string(placement));
}

void Advertisement::Show(std::string_view placement, Callback callback) {
    AdvertPanel* p = Panel();
    if (!p) {
        Debug::LogWarning("Advertisement: no interface module is running; the advert fails");
        // Without a panel there is no queue, so here the callback runs inside the call itself.
        if (callback) callback(ShowResult::Failed);
        return;
    }
    p->Show(std::string(placement), std::move(callback));
}

bool Advertisement::isShowing() {
    AdvertPanel* p = Panel();
    return p && p->showing();
}

void Advertisement::SetForcedResult(std::optional<ShowResult> result) {
    // The value stays in force for later adverts until it is changed; an empty one restores the
    // countdown.
    if (AdvertPanel* p = Panel()) p->forcedResult = result;
}

void Advertisement::SetReady(std::string_view placement, bool isReady) {
    AdvertPanel* p = Panel();
    if (!p) return;
    if (placement.empty()) {
        // An empty name works the switch over all placements. Turning it off leaves the separate
        // flags as they were; turning it on sets every known flag, including any turned off by
        // name.
        p->allReady = isReady;
        if (isReady)
            for (auto& [name, on] : p->ready) on = true;
    } else {
        p->ready[std::string(placement)] = isReady;
    }
}

void Advertisement::SetDuration(float seconds) {
    // An advert already running keeps its remaining time; the new length applies from the next
    // `Show`.
    if (AdvertPanel* p = Panel()) p->duration = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}
