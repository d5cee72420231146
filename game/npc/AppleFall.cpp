/*
 * Lets a hanging object drop once: a collision or any damage call ends in Fall, which plays the
 * sound and then turns on gravity. The gravity flag doubles as the record that it has already
 * dropped.
 */
#include "game/npc/AppleFall.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

REGISTER_COMPONENT(AppleFall, Behaviour) {
    FIELDS(myTransform);
    METHODS(ApplyDamage);
}

namespace {

constexpr float kLowestPitch = 0.75f;

}  // namespace

void AppleFall::Start() {
    myTransform = transform();
}

void AppleFall::OnCollisionEnter(const Collision& /*collision*/) {
    Fall();
}

void AppleFall::ApplyDamage(float /*damage*/) {
    Fall();
}

void AppleFall::Fall() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body || body->useGravity) return;
    if (AudioSource* source = GetComponent<AudioSource>()) {
        // Scaled with time, so slow motion deepens the sound: at 0.5 the pitch lies between 0.375
        // and 0.5.
        source->pitch = Random::Range(kLowestPitch * Time::timeScale(), Time::timeScale());
        source->Play();
    }
    body->useGravity = true;
}
