/*
 * Serves clock readings from one shared TimeState, reached through g_timeState so that a running
 * engine can put its own clock in place of the default. Getters go through state() on each call,
 * so a swapped pointer shows at the next read. Setters change that same state, and a refused value
 * leaves the old one standing with a warning.
 */
#include "engine/core/Time.h"

#include <cmath>

#include "engine/services/Debug.h"

namespace {
// Gives g_timeState a target from the start, so reads before any swap return the defaults of
// TimeState instead of dereferencing null.
TimeState fallbackState;
}

TimeState* g_timeState = &fallbackState;

TimeState& Time::state() {
    return *g_timeState;
}

float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return state().inFixedStep ? state().fixedTime : state().time;
}
float Time::deltaTime() {
    return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(state().fixedTime);
}
float Time::unscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return state().smoothDeltaTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(state().realtimeSinceStartup);
}
double Time::realtimeSinceStartupAsDouble() {
    return state().realtimeSinceStartup;
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(state().timeSinceLevelLoad);
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
// Converts the step to unscaled seconds: 0.02 at scale 0.5 gives 0.04. At scale 0 there is nothing
// to divide by, so the plain step is returned.
float Time::fixedUnscaledDeltaTime() {
    float scale = state().timeScale;
    return scale > 0.0f ? state().fixedDeltaTime / scale : state().fixedDeltaTime;
}
float Time::maximumDeltaTime() {
    return state().maximumDeltaTime;
}
float Time::timeScale() {
    return state().timeScale;
}
int Time::frameCount() {
    return static_cast<int>(state().frameCount);
}
bool Time::inFixedTimeStep() {
    return state().inFixedStep;
}

void Time::SetTimeScale(float scale) {
    // Zero passes, which stops scaled time. NaN needs the isfinite test, since NaN < 0 is false.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Debug::LogWarning("Time scale must be a finite value of 0 or more; ignored");
        return;
    }
    state().timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds)) {
        Debug::LogWarning("Fixed delta time must be finite; ignored");
        return;
    }
    state().fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Debug::LogWarning("Maximum delta time must be positive; ignored");
        return;
    }
    state().maximumDeltaTime = seconds;
}
