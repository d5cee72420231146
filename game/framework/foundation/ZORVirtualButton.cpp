/*
 * Records the frames of presses and releases and derives the one-frame edges by comparing them
 * with the current frame count.
 */
#include "game/framework/foundation/ZORVirtualButton.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_STRUCT(ZORVirtualButton) {
    FIELDS(name, matchWithInputManager, m_LastPressedFrame, m_ReleasedFrame, m_Pressed);
}

void ZORVirtualButton::Pressed() {
    // A repeated press keeps the first frame, so holding a button gives a single down edge.
    if (m_Pressed) return;
    m_Pressed = true;
    m_LastPressedFrame = Time::frameCount();
}

void ZORVirtualButton::Released() {
    m_Pressed = false;
    m_ReleasedFrame = Time::frameCount();
}

bool ZORVirtualButton::GetButtonDown() const {
    // A press on frame 10 is true here on frame 11 only.
    return m_LastPressedFrame == Time::frameCount() - 1;
}

bool ZORVirtualButton::GetButtonUp() const {
    return m_ReleasedFrame == Time::frameCount() - 1;
}

void ZORVirtualButton::Remove() {
    ZORCrossPlatformInputManager::UnRegisterZORVirtualButton(name);
}
