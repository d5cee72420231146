#pragma once

// A bit set of the 32 layers; converts to and from int so masks combine with
// the usual bit operators. Name look-ups live with the layer names in the core.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int value) : value(value) {}
    constexpr operator int() const { return value; }
};
