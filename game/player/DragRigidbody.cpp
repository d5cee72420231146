#include "game/player/DragRigidbody.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/weapons/Ironsights.h"

REGISTER_COMPONENT(DragRigidbody, Behaviour) {
    FIELDS(FPSWalkerComponent, IronsightsComponent, FPSPlayerComponent, InputComponent, spring, damper, drag,
           angularDrag, distance, reachDistance, reachDistanceAmt, throwForce, attachToCenterOfMass,
           springJoint, oldDrag, oldAngularDrag, dragState, dragDirRayCast, dragDirRay, dropOnPlayerCollision,
           layersToDrag, mainCamTransform);
}
