#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/ZORVirtualAxis.h"

// Reads the device tilt into an axis or the virtual mouse.
class ZORTiltInput : public ::Behaviour {
  public:
    enum class AxisOptions { ForwardAxis, SidewaysAxis };

    // Where the tilt goes.
    struct AxisMapping {
        enum class MappingType { NamedAxis, MousePositionX, MousePositionY, MousePositionZ };

        ::ZORTiltInput::AxisMapping::MappingType type = ::ZORTiltInput::AxisMapping::MappingType::NamedAxis;
        std::string axisName;
    };

    ::ZORTiltInput::AxisMapping mapping;
    ::ZORTiltInput::AxisOptions tiltAroundAxis = ::ZORTiltInput::AxisOptions::ForwardAxis;
    float fullTiltAngle = 25.0f;
    float centreAngleOffset = 0.0f;
    std::shared_ptr<::ZORVirtualAxis> m_SteerAxis;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // The tilt of acceleration `a` as −1 … 1.
    float TiltValue(const Vector3& a) const;
};
