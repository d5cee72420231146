/*
 * Runs a supply box through its cycle. A touch by the main character triggers BoxAction, moves the
 * box far away and starts a countdown; Update counts it down, then puts the box back and restarts
 * its scale curve. The box stays active while away, because its own Update does the counting.
 * Start has to come first, as it stores the place and size to return to.
 */
#include "game/framework/combat/GenericReinforcementBox.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Debug.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(GenericReinforcementBox, Behaviour) {
    FIELDS(objectTakenSound, lifeForMainCharacter, timeToReappear, basePosition, baseScale, baseRotation,
           counterBeforeReappear, haveToReappear, reappearSpline, audioSourcesContainer, audioEmitterObject);
}

using foundation::BasicFunctions;

void GenericReinforcementBox::Start() {
    basePosition = transform()->position();
    baseScale = transform()->localScale();
    baseRotation = transform()->localRotation();
    // For a box scaled 0.5 the points of the curve are 0.1, 1.0 and 0.5.
    reappearSpline.AddPoint(Vector3::one * 0.1f, false);
    reappearSpline.AddPoint(baseScale * 2.0f, false);
    reappearSpline.AddPoint(baseScale, true);
    // Jumps to the last point, so a new box shows at its own size; the pop-in plays only after
    // Reappear restarts the curve.
    reappearSpline.ForceEnd();
    audioSourcesContainer = BasicFunctions::CreateContainerIfNotExists("_AUDIO_SOURCES");
    if (!objectTakenSound) Debug::Log("NOTE -> objectTakenSound is NULL, you have to add it");
    GameObject* emitter = GameObject::Create("GenericReinforcementBoxAudioEmitter");
    emitter->transform()->SetParent(audioSourcesContainer->transform(), false);
    emitter->AddComponent<AudioSource>()->clip = objectTakenSound;
    audioEmitterObject = emitter;
}

void GenericReinforcementBox::Update() {
    if (haveToReappear) {
        counterBeforeReappear -= Time::deltaTime();
        if (counterBeforeReappear <= 0.0f) Reappear();
    }
    reappearSpline.UpdateUntilEnd(kPopInSpeed * Time::deltaTime());
    // The curve sets the scale in each update, so a scale given to the box from elsewhere lasts
    // only until the next one.
    transform()->SetLocalScale(reappearSpline.GetActualPoint());
}

void GenericReinforcementBox::OnCollisionEnter(const Collision& col) {
    if (col.collider == nullptr || !BasicFunctions::GetIsMainCharacter(col.collider->gameObject()->name()))
        return;
    Take();
}

void GenericReinforcementBox::BoxAction() {
    // Until Start has made the emitter, the action passes without a sound.
    if (!audioEmitterObject) return;
    audioEmitterObject->transform()->SetPosition(transform()->position());
    BasicFunctions::PlaySound(audioEmitterObject->GetComponent<AudioSource>(), objectTakenSound.get(),
                              kTakenVolume);
}

void GenericReinforcementBox::Take() {
    // Has to come before the move, since BoxAction places the emitter at the box's current
    // position.
    BoxAction();
    transform()->SetPosition(kTakenPosition);
    if (auto* body = GetComponent<Rigidbody>()) body->SetPosition(kTakenPosition);
    counterBeforeReappear = timeToReappear;
    haveToReappear = true;
}

void GenericReinforcementBox::Reappear() {
    haveToReappear = false;
    counterBeforeReappear = 0.0f;
    reappearSpline.Restart();
    if (auto* body = GetComponent<Rigidbody>()) {
        // Clears any motion left from the touch, or the box would drift away from the place it is
        // put back to.
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
        body->SetPosition(basePosition);
        body->SetRotation(baseRotation);
    }
    transform()->SetPosition(basePosition);
    transform()->SetLocalRotation(baseRotation);
}
