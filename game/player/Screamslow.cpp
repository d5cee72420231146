/*
 * Ties the scream's pitch to the time scale on every update and schedules the object's removal,
 * ten seconds on, from Start.
 */
#include "game/player/Screamslow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Screamslow, Behaviour) {
    FIELDS(otherfx);
}

namespace {
constexpr float kLifetime = 10.0f;
}

void Screamslow::Start() {
    otherfx = GetComponent<AudioSource>();
    Object::Destroy(gameObject(), kLifetime);
}

void Screamslow::Update() {
    if (otherfx) otherfx->pitch = Time::timeScale();
}
