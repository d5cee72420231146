/*
 * Counts a two-state light down by frame time and flips it when the time is used up; a frame
 * either runs the current state's hook or makes the switch, never both.
 */
#include "game/framework/foundation/GenericTrafficLightBase.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericTrafficLightBase::cState, "red", "green");
REGISTER_COMPONENT(GenericTrafficLightBase, Behaviour) {
    FIELDS(inversed, timeInGreen, timeInRed, state, actualStateTime);
}

void GenericTrafficLightBase::ApplyInitialState() {
    if (inversed) state = cState::red;
    actualStateTime = StateTime(state);
    SetInitialStateExtended();
}

void GenericTrafficLightBase::SetInitialState() {
    ApplyInitialState();
}

void GenericTrafficLightBase::Awake() {
    ApplyInitialState();
    AwakeExtended();
}

void GenericTrafficLightBase::Update() {
    if (actualStateTime > 0.0f) {
        if (state == cState::red)
            DoOnRed();
        else
            DoOnGreen();
    } else {
        state = state == cState::red ? cState::green : cState::red;
        actualStateTime = StateTime(state);
    }
    // Runs on the switching frame too, so a fresh 3-second state reads 2.9 after a 0.1-second
    // frame.
    actualStateTime -= Time::deltaTime();
    UpdateExtended();
}
