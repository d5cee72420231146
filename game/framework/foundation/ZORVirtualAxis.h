#pragma once

#include <string>

// A named virtual input axis.
struct ZORVirtualAxis {
    std::string name;
    bool matchWithInputManager = true;
    float m_Value = 0.0f;
};
