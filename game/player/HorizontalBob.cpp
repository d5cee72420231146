/*
 * Sways the camera sideways with a sine wave while the player moves on the ground. Start collects
 * the walker and the camera control; each Update reads the walker's input, advances the phase in
 * timer, turns the sine into a target offset and smooths dampOrg towards it. The result leaves
 * through CameraControl's dampOriginX, which keeps its last value while the game is paused.
 */
#include "game/player/HorizontalBob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(HorizontalBob, Behaviour) {
    FIELDS(FPSWalkerComponent, CameraControlComponent, playerObj, timer, bobbingSpeed, bobbingAmount,
           translateChange, waveslice, dampVelocity, totalAxes, dampOrg, dampTo, horizontal, vertical,
           inputSpeed);
}

namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;
constexpr float kSideDamp = 0.1f;

}  // namespace

void HorizontalBob::Start() {
    if (Camera* main = Camera::main()) CameraControlComponent = main->GetComponent<CameraControl>();
    playerObj = CameraControl::MainCameraPlayer();
    if (playerObj) FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
}

void HorizontalBob::Update() {
    const float sdt = Time::smoothDeltaTime();
    // Also guards the division by sdt below.
    if (Time::timeScale() <= 0.0f || sdt <= 0.0f || !FPSWalkerComponent) return;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    waveslice = 0.0f;
    horizontal = walker.inputX;
    vertical = walker.inputY;
    if (!walker.moving || !walker.grounded) {
        timer = 0.0f;
    } else {
        // Sampled before the phase advances, so the first moving frame gives sin(0) = 0 and the
        // sway grows from the centre.
        waveslice = std::sin(timer);
        inputSpeed = std::max(std::fabs(walker.inputX), std::fabs(walker.inputY));
        timer += inputSpeed * bobbingSpeed * sdt;
        // Taking off one full turn keeps the wave continuous and the phase small.
        if (timer > kTwoPi) timer -= kTwoPi;
    }
    if (waveslice == 0.0f) {
        totalAxes = dampTo = translateChange = 0.0f;
    } else {
        // The clamp stops diagonal input from widening the sway: 1 and 1 count as 1, while 0.5 and
        // 0.25 count as 0.75.
        translateChange =
            waveslice * bobbingAmount * Mathf::Clamp(std::fabs(horizontal) + std::fabs(vertical), 0.0f, 1.0f);
        dampTo = translateChange / sdt * 0.01f;
    }
    // Runs when standing still too, so the offset eases back to 0 instead of jumping.
    dampOrg = Mathf::SmoothDamp(dampOrg, dampTo, dampVelocity, kSideDamp, Mathf::Infinity, sdt);
    if (CameraControlComponent) CameraControlComponent->dampOriginX = dampOrg;
}
