/*
 * Ends the intro: OnCamera plays the TV camera's clip and starts a routine that, one second later,
 * switches the touch controls, the player, its camera and its weapons on and the TV camera off.
 * Unset references are skipped one by one.
 */
#include "game/menus/cameramovements.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

REGISTER_COMPONENT(cameramovements, Behaviour) {
    FIELDS(Camera1, Camera2, CameraTV, materialtv, Player, FpsCamera, Weapons, touchControlsPanel);
    METHODS(OnCamera);
}

namespace {

constexpr float kHandOverDelay = 1.0f;

}  // namespace

void cameramovements::OnCamera() {
    if (CameraTV)
        if (auto* clip = CameraTV->GetComponent<Animation>()) clip->Play("incamera");
    StartRoutine(HandOver());
}

Routine cameramovements::HandOver() {
    co_await WaitForSeconds(kHandOverDelay);
    if (touchControlsPanel) touchControlsPanel->SetActive(true);
    for (Camera* cam : {Camera1.get(), Camera2.get()})
        if (cam) cam->targetTexture = nullptr;
    if (Camera1)
        if (auto* ears = Camera1->GetComponent<AudioListener>()) ears->SetEnabled(true);
    for (GameObject* go : {FpsCamera.get(), Weapons.get(), Player.get()})
        if (go) go->SetActive(true);
    // Comes last, so the TV camera stays active until what replaces it has been switched on.
    if (CameraTV) CameraTV->SetActive(false);
}
