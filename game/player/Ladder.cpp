/*
 * Switches the player's walker into climbing while the player stays in the ladder's trigger, and
 * back out on leaving it. Start finds the main camera's player and its InputControl; both trigger
 * handlers then get the walker through Walker and do nothing when it returns null.
 */
#include "game/player/Ladder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"

REGISTER_COMPONENT(Ladder, Behaviour) {
    FIELDS(playerObj, playClimbingAudio, InputComponent);
}

namespace {

constexpr float kDismountJumpLock = 0.25f;  // added to the anti-bunny-hop delay after leaving a ladder

}  // namespace

void Ladder::Start() {
    playerObj = CameraControl::MainCameraPlayer();
    if (playerObj) InputComponent = playerObj->GetComponent<InputControl>();
}

FPSRigidBodyWalker* Ladder::Walker(Collider& other) const {
    // The collider only has to carry the tag; the walker comes from playerObj, so nothing happens
    // without a player from Start.
    if (!other.CompareTag("Player") || !playerObj) return nullptr;
    return playerObj->GetComponent<FPSRigidBodyWalker>();
}

void Ladder::OnTriggerStay(Collider& other) {
    FPSRigidBodyWalker* walker = Walker(other);
    if (!walker) return;
    walker->climbing = true;
    if (!playClimbingAudio) walker->noClimbingSfx = true;
    // Climbing down with "Crouch" must not leave the crouch button latched.
    if (std::fabs(walker->inputY) < 0.1f && InputComponent && InputComponent->crouchHold)
        walker->crouchState = false;
}

void Ladder::OnTriggerExit(Collider& other) {
    FPSRigidBodyWalker* walker = Walker(other);
    if (!walker) return;
    walker->climbing = false;
    walker->jumpBtn = false;
    // The landing time is put into the future: leaving at 10 s stores 10.25 s.
    walker->landStartTime = Time::time() + kDismountJumpLock;
    // Undoes what a silent ladder set, so the next ladder can play its sounds.
    walker->noClimbingSfx = false;
}
