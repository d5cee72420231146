/*
 * Gives a wheel its tyre smoke and skid sound. LoadWheelEffects has to run first, as it fills the
 * references the other methods use; before that, emitting does nothing and the audio calls merely
 * change PlayingAudio.
 */
#include "game/framework/vehicles/WheelEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(WheelEffects, Behaviour) {
    FIELDS(skidmarkSmoke, wheelCollider, audioSource, counterBeforeContain, haveToLoad, PlayingAudio);
}

namespace {
// The smoke faces back along the wheel.
constexpr float kSmokeTurn = 180.0f;
}  // namespace

void WheelEffects::LoadWheelEffects(::GameObject* smokeTemplate) {
    // Later calls return here, so a wheel never gets a second smoke copy.
    if (!haveToLoad) return;
    haveToLoad = false;
    if (smokeTemplate) {
        if (smokeTemplate->GetComponent<::ParticleSystem>()) {
            ::GameObject* smoke = Object::Instantiate(smokeTemplate);
            ::Transform* t = smoke->transform();
            t->SetParent(transform(), true);
            // Discards the world pose kept by SetParent: the smoke sits at the hub's centre,
            // unrotated, before the half turn.
            t->SetLocalPosition(Vector3::zero);
            t->SetLocalRotation(Quaternion::identity);
            t->Rotate(Vector3::up, kSmokeTurn);
            skidmarkSmoke = smoke->GetComponent<::ParticleSystem>();
            // Smoke comes from EmitTyreSmoke, one particle per call.
            skidmarkSmoke->Stop();
        } else {
            ::Transform* car = transform()->parent() ? transform()->parent()->parent() : nullptr;
            Debug::LogWarning("WARNING: the tyre smoke template has no particle system, car " +
                              (car ? car->gameObject()->name() : std::string("(none)")));
        }
    }
    wheelCollider = GetComponent<::WheelCollider>();
    audioSource = GetComponent<::AudioSource>();
    PlayingAudio = false;
}

void WheelEffects::EmitTyreSmoke() {
    if (!skidmarkSmoke || !wheelCollider) return;
    // Down from the hub by one radius, to where the tyre meets the road: with a radius of 0.35,
    // 0.35 below the centre.
    skidmarkSmoke->transform()->SetPosition(transform()->position() -
                                            transform()->up() * wheelCollider->radius);
    skidmarkSmoke->Emit(1);
}

void WheelEffects::PlayAudio() {
    if (audioSource) audioSource->Play();
    // Set even when the wheel has no audio source.
    PlayingAudio = true;
}

void WheelEffects::StopAudio() {
    if (audioSource) audioSource->Stop();
    PlayingAudio = false;
}
