/*
 * Holds the display settings in one RunState slot, so each run starts from the defaults below.
 * Getters read the current table's values and setters replace them. Sizes, dpi and sleep timeout
 * are checked first: a refused value logs a warning and leaves the old one in place.
 */
#include "engine/services/Screen.h"

#include <cmath>
#include <string>

#include "engine/services/Debug.h"
#include "engine/services/RunState.h"

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    int sleepTimeout = SleepTimeout::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    float dpi = 96.0f;
    bool fullScreen = false;
};

const RunSlot<ScreenState> runState;

ScreenState& State() {
    return *runState;
}

// Returns the value to store, so a refused one makes the setter write the old value back: -5 over
// a width of 800 warns and returns 800.
int CheckedSize(int value, int previous, const char* what) {
    if (value > 0) return value;
    Debug::LogWarning(std::string("Screen: ignored a ") + what + " of " + std::to_string(value));
    return previous;
}

}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

void Screen::SetWidth(int width) {
    State().width = CheckedSize(width, State().width, "width");
}

void Screen::SetHeight(int height) {
    State().height = CheckedSize(height, State().height, "height");
}

// Each side is checked alone, so (1024, 0) changes the width and keeps the height.
void Screen::SetSize(int width, int height) {
    SetWidth(width);
    SetHeight(height);
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    // The lowest accepted value is -2, SystemSetting; -1, NeverSleep, and 0 also pass.
    if (timeout < SleepTimeout::SystemSetting) {
        Debug::LogWarning("Screen: ignored a sleep timeout of " + std::to_string(timeout));
        return;
    }
    State().sleepTimeout = timeout;
}

ScreenOrientation Screen::orientation() {
    return State().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

float Screen::dpi() {
    return State().dpi;
}

void Screen::SetDpi(float dpi) {
    // NaN compares false with everything, so `dpi <= 0.0f` alone would let it through.
    if (!std::isfinite(dpi) || dpi <= 0.0f) {
        Debug::LogWarning("Screen: ignored a dpi of " + std::to_string(dpi));
        return;
    }
    State().dpi = dpi;
}

bool Screen::fullScreen() {
    return State().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
}
