#pragma once

#include <memory>

#include "game/framework/foundation/ZORMobileInput.h"
#include "game/framework/foundation/ZORStandaloneInput.h"

// Facade over the active virtual input.
class ZORCrossPlatformInputManager {
  public:
    enum class ActiveInputMethod { Hardware, Touch };

    static inline std::shared_ptr<::ZORStandaloneInput> s_HardwareInput =
        std::make_shared<::ZORStandaloneInput>();
    static inline std::shared_ptr<::ZORMobileInput> s_TouchInput = std::make_shared<::ZORMobileInput>();
    static inline std::shared_ptr<::ZORVirtualInput> activeInput = s_HardwareInput;
};
