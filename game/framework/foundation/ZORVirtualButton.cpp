#include "game/framework/foundation/ZORVirtualButton.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORVirtualButton) {
    type.Field("name", &ZORVirtualButton::name)
        .Field("matchWithInputManager", &ZORVirtualButton::matchWithInputManager)
        .Field("m_LastPressedFrame", &ZORVirtualButton::m_LastPressedFrame)
        .Field("m_ReleasedFrame", &ZORVirtualButton::m_ReleasedFrame)
        .Field("m_Pressed", &ZORVirtualButton::m_Pressed);
}

#include "engine/core/Time.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

void ZORVirtualButton::Pressed() {
    if (m_Pressed) return;
    m_Pressed = true;
    m_LastPressedFrame = Time::frameCount();
}

void ZORVirtualButton::Released() {
    m_Pressed = false;
    m_ReleasedFrame = Time::frameCount();
}

bool ZORVirtualButton::GetButtonDown() const {
    return m_LastPressedFrame == Time::frameCount() - 1;
}

bool ZORVirtualButton::GetButtonUp() const {
    return m_ReleasedFrame == Time::frameCount() - 1;
}

void ZORVirtualButton::Remove() {
    ZORCrossPlatformInputManager::UnRegisterZORVirtualButton(name);
}
