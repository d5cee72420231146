/*
 * Turns a drag of the knob into values of up to two named virtual axes. Enabling registers the
 * axes and disabling removes them, so their names must be set before the component is enabled.
 * Dragging moves the values and releasing the pointer returns them to zero.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/ZORVirtualAxis.h"

// On-screen joystick writing virtual axes.
class ZORJoystick : public ::Behaviour {
  public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

    // Offset at which an axis reads ±1: with 100, a knob 50 to the right gives 0.5.
    int MovementRange = 100;
    ::ZORJoystick::AxisOption axesToUse = ::ZORJoystick::AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    Vector3 m_StartPos;
    bool m_UseX = false;
    bool m_UseY = false;
    std::shared_ptr<::ZORVirtualAxis> m_HorizontalVirtualAxis;
    std::shared_ptr<::ZORVirtualAxis> m_VerticalVirtualAxis;

    void OnEnable() override;
    void Start() override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnDisable() override;

  private:
    // Each used axis = the knob's offset from its start over MovementRange.
    void UpdateVirtualAxes(const Vector3& knobPosition);
};
