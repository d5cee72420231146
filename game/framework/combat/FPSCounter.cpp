/*
 * Averages the frame rate over a short interval and writes it to the GUIText on the same object.
 * Update adds up one rate per frame, and when the interval runs out it divides by the frame count,
 * shows the result and starts over.
 */
#include "game/framework/combat/FPSCounter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Culture.h"
#include "engine/ui/GUIText.h"

REGISTER_COMPONENT(FPSCounter, Behaviour) {
    FIELDS(timeBetweenUpdates, acumulatedFPS, actualFrames, timeleft);
}

namespace {
constexpr float kHundredths = 100.0f;
}

void FPSCounter::Start() {
    if (!GetComponent<GUIText>()) {
        // Without a text there is nothing to show, so the counter switches itself off.
        SetEnabled(false);
        return;
    }
    timeleft = timeBetweenUpdates;
}

void FPSCounter::Update() {
    const float dt = Time::deltaTime();
    timeleft -= dt;
    // Multiplying by the time scale undoes slow motion: at half speed a real 0.02 s frame has dt
    // 0.01, and 0.5 / 0.01 is still 50. A dt of zero would divide by zero.
    if (dt > 0.0f) acumulatedFPS += Time::timeScale() / dt;
    ++actualFrames;
    if (timeleft > 0.0f) return;
    const float fps = acumulatedFPS / static_cast<float>(actualFrames);
    // The colour follows the number shown: a clock of 1/30 s in floats reads 29.9999…, shown as 30.00.
    const float shown = std::round(fps * kHundredths) / kHundredths;
    if (auto* text = GetComponent<GUIText>()) {
        text->color = shown < kSmoothFps ? Color::yellow : Color::blue;
        text->text = Culture::Format(fps, "f2") + " fps";
    }
    acumulatedFPS = 0.0f;
    actualFrames = 0;
    timeleft = timeBetweenUpdates;
}
