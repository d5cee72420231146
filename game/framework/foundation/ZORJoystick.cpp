/*
 * Lets a dragged knob drive one or two virtual axes. OnEnable registers the axes, Start records
 * the knob's rest position, and each drag moves the knob within MovementRange and turns its offset
 * into values from -1 to 1. Releasing puts the knob and the axes back to rest, and disabling
 * removes the axes by name.
 */
#include "game/framework/foundation/ZORJoystick.h"

#include <cmath>
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_ENUM(ZORJoystick::AxisOption, "Both", "OnlyHorizontal", "OnlyVertical");
REGISTER_COMPONENT(ZORJoystick, Behaviour) {
    FIELDS(MovementRange, axesToUse, horizontalAxisName, verticalAxisName, m_StartPos, m_UseX, m_UseY);
}

void ZORJoystick::OnEnable() {
    // Fixed until the next OnEnable, so a change to axesToUse in between does not affect dragging
    // or removal.
    m_UseX = axesToUse != AxisOption::OnlyVertical;
    m_UseY = axesToUse != AxisOption::OnlyHorizontal;
    if (m_UseX) {
        m_HorizontalVirtualAxis = std::make_shared<::ZORVirtualAxis>(horizontalAxisName);
        ZORCrossPlatformInputManager::RegisterZORVirtualAxis(m_HorizontalVirtualAxis);
    }
    if (m_UseY) {
        m_VerticalVirtualAxis = std::make_shared<::ZORVirtualAxis>(verticalAxisName);
        ZORCrossPlatformInputManager::RegisterZORVirtualAxis(m_VerticalVirtualAxis);
    }
}

void ZORJoystick::Start() {
    m_StartPos = transform()->position();
}

void ZORJoystick::OnDrag(const PointerEventData& eventData) {
    const float range = static_cast<float>(MovementRange);
    Vector3 offset;
    // Whole units only, cut towards zero: with a start of 200 and a range of 100, a pointer at
    // 250.7 gives 50, and one at 350 is held at 100. An unused axis keeps offset 0.
    if (m_UseX) offset.x = Mathf::Clamp(std::trunc(eventData.position.x - m_StartPos.x), -range, range);
    if (m_UseY) offset.y = Mathf::Clamp(std::trunc(eventData.position.y - m_StartPos.y), -range, range);
    transform()->SetPosition(m_StartPos + offset);
    UpdateVirtualAxes(transform()->position());
}

void ZORJoystick::OnPointerUp(const PointerEventData& /*eventData*/) {
    transform()->SetPosition(m_StartPos);
    UpdateVirtualAxes(m_StartPos);
}

void ZORJoystick::UpdateVirtualAxes(const Vector3& knobPosition) {
    // Avoids dividing by zero; the axes then keep their last values.
    if (MovementRange == 0) return;
    // An offset of 50 with a range of 100 becomes 0.5.
    const Vector3 offset = (knobPosition - m_StartPos) / static_cast<float>(MovementRange);
    if (m_UseX && m_HorizontalVirtualAxis) m_HorizontalVirtualAxis->Update(offset.x);
    if (m_UseY && m_VerticalVirtualAxis) m_VerticalVirtualAxis->Update(offset.y);
}

void ZORJoystick::OnDisable() {
    if (m_UseX) ZORCrossPlatformInputManager::UnRegisterZORVirtualAxis(horizontalAxisName);
    if (m_UseY) ZORCrossPlatformInputManager::UnRegisterZORVirtualAxis(verticalAxisName);
}
