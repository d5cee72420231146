/*
 * Keeps a resting pose from Load and builds each frame's pose from it: UpdateExtended spins the
 * button or restores its rotation according to selected, then adds the spline's offset to the
 * stored position, so the bobbing never drifts. A press reaches the menu before the button marks
 * itself selected.
 */
#include "game/framework/combat/MenuButton3D.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "game/framework/combat/MenuHandler.h"

REGISTER_COMPONENT(MenuButton3D, Button3D) {
    FIELDS(hasMovementSpline, originalPosition, originalRotation, cameraSpline);
}

void MenuButton3D::Load() {
    originalPosition = transform()->position();
    originalRotation = transform()->rotation();
    if (!hasMovementSpline) return;
    cameraSpline.Clear();
    cameraSpline.AddPoint(Vector3(0.0f, 1.0f, 0.0f), false);
    cameraSpline.AddPoint(Vector3(0.0f, -1.0f, 0.0f), true);
    cameraSpline.AddPoint(Vector3(0.0f, 1.0f, 0.0f), true);
    // Each button starts at its own phase, so a row of them does not bob in step.
    cameraSpline.SetActualLength(static_cast<float>(Random::Range(0, cameraSpline.TotalLength())));
}

void MenuButton3D::UpdateExtended() {
    if (selected)
        transform()->Rotate(Vector3(0.0f, 0.0f, kSpinSpeed * Time::deltaTime()));
    else
        transform()->SetRotation(originalRotation);
    if (!hasMovementSpline) return;
    transform()->SetPosition(originalPosition + cameraSpline.GetActualPoint());
    cameraSpline.Update(kBobSpeed * Time::deltaTime());
}

void MenuButton3D::DoWhenDetected() {
    if (auto* menu = ::MenuHandler::Singleton.get()) menu->HandleButton(this);
    // Set after HandleButton, because the menu clears the flag on its group's previous button,
    // which may be this very one.
    selected = true;
}
