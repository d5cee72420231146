/*
 * Keeps a copy of the current event in the shared GUIState.
 */
#include "engine/ui/Event.h"

#include "engine/ui/GUIState.h"

Event* Event::current() {
    return &GUIState::Get().event;
}

void Event::SetCurrent(const Event& e) {
    GUIState::Get().event = e;
}
