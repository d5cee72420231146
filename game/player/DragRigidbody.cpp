#include "game/player/DragRigidbody.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/weapons/Ironsights.h"

REGISTER_COMPONENT(DragRigidbody, Behaviour) {
    type.Field("FPSWalkerComponent", &DragRigidbody::FPSWalkerComponent)
        .Field("IronsightsComponent", &DragRigidbody::IronsightsComponent)
        .Field("FPSPlayerComponent", &DragRigidbody::FPSPlayerComponent)
        .Field("InputComponent", &DragRigidbody::InputComponent)
        .Field("spring", &DragRigidbody::spring)
        .Field("damper", &DragRigidbody::damper)
        .Field("drag", &DragRigidbody::drag)
        .Field("angularDrag", &DragRigidbody::angularDrag)
        .Field("distance", &DragRigidbody::distance)
        .Field("reachDistance", &DragRigidbody::reachDistance)
        .Field("reachDistanceAmt", &DragRigidbody::reachDistanceAmt)
        .Field("throwForce", &DragRigidbody::throwForce)
        .Field("attachToCenterOfMass", &DragRigidbody::attachToCenterOfMass)
        .Field("springJoint", &DragRigidbody::springJoint)
        .Field("oldDrag", &DragRigidbody::oldDrag)
        .Field("oldAngularDrag", &DragRigidbody::oldAngularDrag)
        .Field("dragState", &DragRigidbody::dragState)
        .Field("dragDirRayCast", &DragRigidbody::dragDirRayCast)
        .Field("dragDirRay", &DragRigidbody::dragDirRay)
        .Field("dropOnPlayerCollision", &DragRigidbody::dropOnPlayerCollision)
        .Field("layersToDrag", &DragRigidbody::layersToDrag)
        .Field("mainCamTransform", &DragRigidbody::mainCamTransform);
}
