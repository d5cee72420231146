#pragma once

#include "engine/core/Routine.h"

// Landing dip of the first-person controller: the camera sinks by BobAmount and comes back up.
struct ZORLerpControlled {
    float BobDuration = 0.0f;
    float BobAmount = 0.0f;
    float m_Offset = 0.0f;

    float Offset() const { return m_Offset; }
    // Down over BobDuration, back up over BobDuration, a step per physics step; ends at 0.
    Routine DoBobCycle();
};
