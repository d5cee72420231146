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

    // The queries and setters of both input kinds: a name nobody registered is created on first use.
    virtual float GetAxis(const std::string& name, bool raw);
    virtual bool GetButton(const std::string& name);
    virtual bool GetButtonDown(const std::string& name);
    virtual bool GetButtonUp(const std::string& name);
    virtual void SetButtonDown(const std::string& name);
    virtual void SetButtonUp(const std::string& name);
    virtual void SetAxisPositive(const std::string& name);
    virtual void SetAxisNegative(const std::string& name);
    virtual void SetAxisZero(const std::string& name);
    virtual void SetAxis(const std::string& name, float value);
    virtual Vector3 MousePosition();

    bool AxisExists(const std::string& name) const { return m_VirtualAxes.count(name) > 0; }
    bool ButtonExists(const std::string& name) const { return m_ZORVirtualButtons.count(name) > 0; }
    // An axis of the same name is replaced.
    void RegisterZORVirtualAxis(std::shared_ptr<::ZORVirtualAxis> axis);
    // A button of the same name is kept and the new one refused with an error.
    void RegisterZORVirtualButton(std::shared_ptr<::ZORVirtualButton> button);
    void UnRegisterZORVirtualAxis(const std::string& name);
    void UnRegisterZORVirtualButton(const std::string& name);
    std::shared_ptr<::ZORVirtualAxis> ZORVirtualAxisReference(const std::string& name) const;
    void SetVirtualMousePositionX(float f) { virtualMousePosition.x = f; }
    void SetVirtualMousePositionY(float f) { virtualMousePosition.y = f; }
    void SetVirtualMousePositionZ(float f) { virtualMousePosition.z = f; }

  protected:
    ::ZORVirtualAxis& AxisCreatedIfMissing(const std::string& name);
    ::ZORVirtualButton& ButtonCreatedIfMissing(const std::string& name);
};
