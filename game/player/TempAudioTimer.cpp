/*
 * Remembers its own object on waking, so that the timer routine can switch it off after the given
 * delay.
 */
#include "game/player/TempAudioTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(TempAudioTimer, Behaviour) {
    FIELDS(aSource, obj);
    METHODS(DeactivateTimer);
}

void TempAudioTimer::Awake() {
    obj = gameObject();
}

Routine TempAudioTimer::DeactivateTimer(float seconds) {
    co_await WaitForSeconds(seconds);
    if (obj) obj->SetActive(false);
}
