/*
 * Runs one body's wheels in two passes, so that no wheel measures a velocity already changed by
 * another's impulse, whatever their order.
 */
#include "engine/physics/WheelSet.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

void WheelSet::updateAction(btCollisionWorld* world, btScalar dt) {
    auto* dynamics = static_cast<btDynamicsWorld*>(world);
    int count = static_cast<int>(wheels_.size());
    for (WheelCollider* w : wheels_) w->Simulate(*dynamics, body_, static_cast<float>(dt), count);
    for (WheelCollider* w : wheels_) w->ApplyPending(body_);
}
