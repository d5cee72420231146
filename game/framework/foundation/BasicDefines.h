/*
 * Gathers shared constants as static members, so no instance is needed.
 */
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace foundation {

// Constants of the framework foundation.
class BasicDefines {
  public:
    static inline const std::string VERSION = "2.2.3.2";
    static inline const Vector3 TOO_FAR_POSITION = Vector3(99999.0f, 99999.0f, 99999.0f);
    // Multiplying component by component clears the height: (3, 5, 2) becomes (3, 0, 2).
    static inline const Vector3 Y_NULLIFY_VECTOR = Vector3(1.0f, 0.0f, 1.0f);
    static inline const std::string NOT_DEFINED = "NOT_DEFINED";
};

}  // namespace foundation
