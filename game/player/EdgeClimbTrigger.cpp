/*
 * Lifts the player over an edge while they stand in the volume. Each stay callback adds upward
 * speed and overwrites the walker's climbing inputs, and leaving clears the two climbing flags and
 * switches the volume's own BoxCollider off. Start has to find playerObj first, because both
 * callbacks do nothing without it.
 */
#include "game/player/EdgeClimbTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(EdgeClimbTrigger, Behaviour) {
    FIELDS(upwardPullForce, playerObj);
}

void EdgeClimbTrigger::Start() {
    playerObj = CameraControl::MainCameraPlayer();
}

void EdgeClimbTrigger::OnTriggerStay(Collider& other) {
    if (!other.CompareTag("Player") || !playerObj) return;
    // VelocityChange ignores mass, so at 0.3 ten callbacks add 3 units per second of upward speed,
    // before gravity takes its share.
    if (Rigidbody* body = playerObj->GetComponent<Rigidbody>())
        body->AddForce(Vector3(0.0f, upwardPullForce, 0.0f), ForceMode::VelocityChange);
    FPSRigidBodyWalker* walker = playerObj->GetComponent<FPSRigidBodyWalker>();
    if (!walker) return;
    walker->climbing = true;
    walker->noClimbingSfx = true;
    walker->inputY = 1.0f;  // pushes the player forward over the edge
    walker->grounded = true;
    walker->jumpBtn = false;
}

// One pull per arming: the volume switches itself off until its activation volume is touched.
void EdgeClimbTrigger::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player") || !playerObj) return;
    if (FPSRigidBodyWalker* walker = playerObj->GetComponent<FPSRigidBodyWalker>()) {
        walker->climbing = false;
        walker->noClimbingSfx = false;
    }
    if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}
