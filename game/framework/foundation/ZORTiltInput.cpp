/*
 * Converts the acceleration vector into a tilt between −1 and 1 on every update and sends it to
 * one target. With a named axis, enabling creates and registers that axis, updates write to the
 * held object, and disabling unregisters it. With a mouse mapping no axis exists, and the tilt
 * scaled by the screen width sets one coordinate of the virtual mouse.
 */
#include "game/framework/foundation/ZORTiltInput.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/services/Input.h"
#include "engine/services/Screen.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_ENUM(ZORTiltInput::AxisOptions, "ForwardAxis", "SidewaysAxis");
REGISTER_ENUM(ZORTiltInput::AxisMapping::MappingType, "NamedAxis", "MousePositionX", "MousePositionY",
              "MousePositionZ");
REGISTER_STRUCT(ZORTiltInput::AxisMapping) {
    FIELDS(type, axisName);
}
REGISTER_COMPONENT(ZORTiltInput, Behaviour) {
    FIELDS(mapping, tiltAroundAxis, fullTiltAngle, centreAngleOffset);
}

void ZORTiltInput::OnEnable() {
    if (mapping.type != AxisMapping::MappingType::NamedAxis) return;
    m_SteerAxis = std::make_shared<::ZORVirtualAxis>(mapping.axisName);
    ZORCrossPlatformInputManager::RegisterZORVirtualAxis(m_SteerAxis);
}

float ZORTiltInput::TiltValue(const Vector3& a) const {
    float angle = 0.0f;
    // A zero vector has no direction, so the angle stays 0 and the centre offset is not added
    // either.
    if (a != Vector3::zero) {
        const float side = tiltAroundAxis == AxisOptions::ForwardAxis ? a.x : a.z;
        // Negating y makes a reading of (0, −1, 0) the zero angle.
        angle = Mathf::Atan2(side, -a.y) * Mathf::Rad2Deg + centreAngleOffset;
    }
    // InverseLerp holds its result in 0 … 1, which is then stretched to −1 … 1. With a full tilt
    // of 25, an angle of 12.5 gives 0.75 and so 0.5, while 45 gives 1.
    return 2.0f * Mathf::InverseLerp(-fullTiltAngle, fullTiltAngle, angle) - 1.0f;
}

void ZORTiltInput::Update() {
    const float value = TiltValue(Input::acceleration());
    const float onScreen = value * static_cast<float>(Screen::width());
    switch (mapping.type) {
        case AxisMapping::MappingType::NamedAxis:
            // Null if the mapping was switched to a named axis after enabling, since the axis is
            // created only there.
            if (m_SteerAxis) m_SteerAxis->Update(value);
            break;
        case AxisMapping::MappingType::MousePositionX:
            ZORCrossPlatformInputManager::SetVirtualMousePositionX(onScreen);
            break;
        case AxisMapping::MappingType::MousePositionY:
            ZORCrossPlatformInputManager::SetVirtualMousePositionY(onScreen);
            break;
        case AxisMapping::MappingType::MousePositionZ:
            ZORCrossPlatformInputManager::SetVirtualMousePositionZ(onScreen);
            break;
    }
}

void ZORTiltInput::OnDisable() {
    if (m_SteerAxis) m_SteerAxis->Remove();
}
