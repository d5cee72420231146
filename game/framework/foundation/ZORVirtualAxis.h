#pragma once

#include <string>
#include <utility>

// A named virtual input axis.
struct ZORVirtualAxis {
    std::string name;
    bool matchWithInputManager = true;
    float m_Value = 0.0f;

    ZORVirtualAxis() = default;
    explicit ZORVirtualAxis(std::string name, bool matchToInputSettings = true)
        : name(std::move(name)), matchWithInputManager(matchToInputSettings) {}

    float GetValue() const { return m_Value; }
    float GetValueRaw() const { return m_Value; }
    void Update(float value) { m_Value = value; }
    // Unregisters this axis by name from the active input.
    void Remove();
};
