#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/foundation/ZORVirtualAxis.h"
#include "game/framework/foundation/ZORVirtualButton.h"

// Store of virtual axes and buttons behind the input facade.
class ZORVirtualInput {
  public:
    Vector3 virtualMousePosition;
    std::map<std::string, std::shared_ptr<::ZORVirtualAxis>> m_VirtualAxes;
    std::map<std::string, std::shared_ptr<::ZORVirtualButton>> m_ZORVirtualButtons;
    // Every axis or button registered without a match in the engine's input.
    std::vector<std::string> m_AlwaysUseVirtual;

    virtual ~ZORVirtualInput() = default;
};
