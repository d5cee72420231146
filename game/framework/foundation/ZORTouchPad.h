/*
 * Declares a touch pad that follows a single finger from press to release and reports its
 * direction, not its distance, on one or two named axes.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/ZORVirtualAxis.h"

class Image;

// Touch pad writing two virtual axes.
class ZORTouchPad : public ::Behaviour {
  public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };
    // Absolute measures from the pad's position, Relative from the point of the press, and Swipe
    // from the finger's position at the previous update.
    enum class ControlStyle { Absolute, Relative, Swipe };

    ::ZORTouchPad::AxisOption axesToUse = ::ZORTouchPad::AxisOption::Both;
    ::ZORTouchPad::ControlStyle controlStyle = ::ZORTouchPad::ControlStyle::Absolute;
    // Read when the pad is enabled, to create the axes, and again when it is disabled, to remove
    // them.
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    float Xsensitivity = 1.0f;
    float Ysensitivity = 1.0f;
    // Id of the finger being followed; −1 while there is none.
    int m_Id = -1;
    bool m_Dragging = false;
    Vector3 m_Center;
    // Kept up to date only in the Swipe style.
    Vector2 m_PreviousTouchPos;
    Ref<::Image> m_Image;
    std::shared_ptr<::ZORVirtualAxis> m_HorizontalVirtualAxis;
    std::shared_ptr<::ZORVirtualAxis> m_VerticalVirtualAxis;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

  private:
    bool UsesHorizontal() const { return axesToUse != AxisOption::OnlyVertical; }
    bool UsesVertical() const { return axesToUse != AxisOption::OnlyHorizontal; }
    void UpdateVirtualAxes(const Vector2& value);
};
