#pragma once

// Angle limits of a hinge, in degrees.
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;
};

// One angle limit of a character joint, in degrees.
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
};

// A hinge motor: target speed in degrees per second, with a maximum force.
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;
};
