#pragma once

// Spring settings of a joint or a wheel's suspension.
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
};
