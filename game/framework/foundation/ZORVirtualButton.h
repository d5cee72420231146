#pragma once

#include <string>

// A named virtual input button.
struct ZORVirtualButton {
    std::string name;
    bool matchWithInputManager = false;
    int m_LastPressedFrame = -5;
    int m_ReleasedFrame = -5;
    bool m_Pressed = false;
};
