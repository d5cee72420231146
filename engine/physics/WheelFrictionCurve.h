#pragma once

// Tyre force against slip: from (0, 0) up to (extremumSlip, extremumValue),
// where it is flat, then down or up to (asymptoteSlip, asymptoteValue) and flat
// beyond; the result is scaled by stiffness and the wheel's load.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The curve's value at |slip| (without stiffness).
    float Evaluate(float slip) const;
};
