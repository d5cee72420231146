/*
 * Turns one finger on a pad into a unit direction and writes it to virtual axes. Enabling
 * registers the axes in use, a press stores the finger's id, and each update looks that finger up
 * and measures its direction from a centre. The control style decides the centre: the pad itself,
 * the point of the press, or the finger's previous position. Lifting the finger zeroes the axes,
 * and disabling unregisters them.
 */
#include "game/framework/foundation/ZORTouchPad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_ENUM(ZORTouchPad::AxisOption, "Both", "OnlyHorizontal", "OnlyVertical");
REGISTER_ENUM(ZORTouchPad::ControlStyle, "Absolute", "Relative", "Swipe");
REGISTER_COMPONENT(ZORTouchPad, Behaviour) {
    FIELDS(axesToUse, controlStyle, horizontalAxisName, verticalAxisName, Xsensitivity, Ysensitivity, m_Id,
           m_Dragging, m_Center, m_PreviousTouchPos, m_Image);
}

namespace {
std::shared_ptr<ZORVirtualAxis> RegisteredAxis(const std::string& name) {
    auto axis = std::make_shared<ZORVirtualAxis>(name);
    // The manager and the pad share one object, so later updates need no lookup by name.
    ZORCrossPlatformInputManager::RegisterZORVirtualAxis(axis);
    return axis;
}

const Touch* TouchWithId(int id) {
    for (const Touch& touch : Input::touches())
        if (touch.fingerId == id) return &touch;
    return nullptr;
}
}  // namespace

void ZORTouchPad::Start() {
    if (auto* image = GetComponent<::Image>()) m_Image = image;
    // Taken once; in the absolute style this stays the centre for every later press.
    m_Center = m_Image ? m_Image->transform()->position() : transform()->position();
}

void ZORTouchPad::OnEnable() {
    if (UsesHorizontal()) m_HorizontalVirtualAxis = RegisteredAxis(horizontalAxisName);
    if (UsesVertical()) m_VerticalVirtualAxis = RegisteredAxis(verticalAxisName);
}

void ZORTouchPad::OnPointerDown(const PointerEventData& eventData) {
    m_Dragging = true;
    m_Id = eventData.pointerId;
    // The absolute style keeps the centre found in Start.
    if (controlStyle != ControlStyle::Absolute)
        m_Center = Vector3(eventData.position.x, eventData.position.y, 0.0f);
}

void ZORTouchPad::Update() {
    if (!m_Dragging || m_Id < 0) return;
    const Touch* touch = TouchWithId(m_Id);
    // Without a matching touch this frame, the axes keep their last values.
    if (!touch) return;
    if (controlStyle == ControlStyle::Swipe) {
        // The centre takes the old position before it is overwritten. In the other order it would
        // equal the touch, and the direction would be zero.
        m_Center = Vector3(m_PreviousTouchPos.x, m_PreviousTouchPos.y, 0.0f);
        m_PreviousTouchPos = touch->position;
    }
    // A touch on the centre has no direction: the zero vector stays zero.
    Vector2 direction = (touch->position - Vector2(m_Center.x, m_Center.y)).normalized();
    direction.x *= Xsensitivity;
    direction.y *= Ysensitivity;
    // Normalizing again means the sensitivities bend the direction rather than lengthen it: (0.6,
    // 0.8) with an x sensitivity of 2 becomes (1.2, 0.8), then about (0.83, 0.55).
    UpdateVirtualAxes(direction.normalized());
}

void ZORTouchPad::OnPointerUp(const PointerEventData& /*eventData*/) {
    m_Dragging = false;
    m_Id = -1;
    // Update does nothing once dragging has ended, so the zero must be written here.
    UpdateVirtualAxes(Vector2::zero);
}

void ZORTouchPad::UpdateVirtualAxes(const Vector2& value) {
    // An axis left out by axesToUse has a null pointer and is skipped.
    if (m_HorizontalVirtualAxis) m_HorizontalVirtualAxis->Update(value.x);
    if (m_VerticalVirtualAxis) m_VerticalVirtualAxis->Update(value.y);
}

void ZORTouchPad::OnDisable() {
    if (ZORCrossPlatformInputManager::AxisExists(horizontalAxisName))
        ZORCrossPlatformInputManager::UnRegisterZORVirtualAxis(horizontalAxisName);
    if (ZORCrossPlatformInputManager::AxisExists(verticalAxisName))
        ZORCrossPlatformInputManager::UnRegisterZORVirtualAxis(verticalAxisName);
}
