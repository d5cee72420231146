#pragma once

// Jump bob of the first-person controller.
struct ZORLerpControlled {
    float BobDuration = 0.0f;
    float BobAmount = 0.0f;
    float m_Offset = 0.0f;
};
