#pragma once

#include "engine/core/Time.h"

namespace combat {

// The blink counter of the blinking dressing: grows by `speed` per second and starts again at 1; true
// while it is in its first half (at most 0.5).
inline bool AdvanceBlink(float& counter, float speed) {
    counter += speed * Time::deltaTime();
    if (counter >= 1.0f) counter = 0.0f;
    return counter <= 0.5f;
}

}  // namespace combat
