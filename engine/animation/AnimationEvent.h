#pragma once

#include <string>

#include "engine/core/Message.h"

// A named call at a moment of a clip, sent with SendMessage to the animated object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MessageArg argument;
};
