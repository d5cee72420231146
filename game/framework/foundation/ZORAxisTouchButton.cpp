/*
 * Moves a virtual axis towards this button's value on a press and towards zero on release. Buttons
 * with the same axisName share one axis: the first one enabled registers it, and later ones look
 * it up by name.
 */
#include "game/framework/foundation/ZORAxisTouchButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_COMPONENT(ZORAxisTouchButton, Behaviour) {
    FIELDS(axisName, axisValue, responseSpeed, returnToCentreSpeed, m_PairedWith);
}

void ZORAxisTouchButton::OnEnable() {
    m_Axis = ZORCrossPlatformInputManager::ZORVirtualAxisReference(axisName);
    if (!m_Axis) {
        m_Axis = std::make_shared<::ZORVirtualAxis>(axisName);
        ZORCrossPlatformInputManager::RegisterZORVirtualAxis(m_Axis);
    }
    FindPairedButton();
}

void ZORAxisTouchButton::OnDisable() {
    if (m_Axis) m_Axis->Remove();
}

void ZORAxisTouchButton::FindPairedButton() {
    // Does not stop at the first match, so with several candidates the last one found is kept.
    for (auto* other : Object::FindObjectsOfType<::ZORAxisTouchButton>())
        if (other != this && other->axisName == axisName) m_PairedWith = other;
}

void ZORAxisTouchButton::OnPointerDown(const PointerEventData& /*eventData*/) {
    if (!m_PairedWith) FindPairedButton();
    // One call moves the value by at most responseSpeed times the frame time, 0.06 for speed 3 and
    // 0.02 seconds, and does not pass axisValue.
    if (m_Axis)
        m_Axis->Update(Mathf::MoveTowards(m_Axis->GetValue(), axisValue, responseSpeed * Time::deltaTime()));
}

void ZORAxisTouchButton::OnPointerUp(const PointerEventData& /*eventData*/) {
    if (m_Axis)
        m_Axis->Update(Mathf::MoveTowards(m_Axis->GetValue(), 0.0f, responseSpeed * Time::deltaTime()));
}
