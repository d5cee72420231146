#pragma once

#include <string>
#include <utility>

// A named virtual input button.
struct ZORVirtualButton {
    std::string name;
    bool matchWithInputManager = false;
    int m_LastPressedFrame = -5;
    int m_ReleasedFrame = -5;
    bool m_Pressed = false;

    ZORVirtualButton() = default;
    explicit ZORVirtualButton(std::string name, bool matchToInputSettings = true)
        : name(std::move(name)), matchWithInputManager(matchToInputSettings) {}

    // A press or release is reported on the frame after it was set, for exactly one frame.
    void Pressed();
    void Released();
    bool GetButton() const { return m_Pressed; }
    bool GetButtonDown() const;
    bool GetButtonUp() const;
    // Unregisters this button by name from the active input.
    void Remove();
};
