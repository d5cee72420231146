/*
 * Gives a button its click sound and its pulse. Start builds the pulse curve from the button's own
 * scale, DoPression restarts it, and UpdatePression has to be called each frame to move it along.
 */
#include "game/framework/combat/GenericButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/SceneConnector.h"

REGISTER_COMPONENT(GenericButton, Fadeable) {
    FIELDS(selected, pulsable, pulsationSpline);
}

void GenericButton::Start() {
    Fadeable::Start();
    if (pulsable) {
        // This is the size the pulse returns to: a scale of 2 goes to 1.8 and back to 2.
        const Vector3 scale = transform()->localScale();
        pulsationSpline.AddPoint(scale, false);
        pulsationSpline.AddPoint(scale * kPressedScale, false);
        pulsationSpline.AddPoint(scale, true);
        pulsationSpline.ForceEnd();
    }
    // Runs last, so an override of Load finds the curve already built.
    Load();
}

void GenericButton::DoPression() {
    if (combat::SceneConnector* connector = combat::SceneConnector::Singleton.get())
        if (auto* click = connector->GetComponent<AudioSource>()) click->Play();
    if (pulsable) pulsationSpline.Restart();
}

void GenericButton::UpdatePression() {
    if (!pulsable) return;
    const Vector3 point = pulsationSpline.GetActualPoint();
    if (transform()->localScale() != point) transform()->SetLocalScale(point);
    pulsationSpline.UpdateUntilEnd(kPulseSpeed * Time::deltaTime());
}
