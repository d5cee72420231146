#include "game/cars/VCXWheelCollider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXSkidmarks.h"

REGISTER_COMPONENT(VCXWheelCollider, Behaviour) {
    type.Field("carController", &VCXWheelCollider::carController)
        .Field("carRigid", &VCXWheelCollider::carRigid)
        .Field("startSlipValue", &VCXWheelCollider::startSlipValue)
        .Field("skidmarks", &VCXWheelCollider::skidmarks)
        .Field("lastSkidmark", &VCXWheelCollider::lastSkidmark)
        .Field("wheelCollider", &VCXWheelCollider::wheelCollider)
        .Field("wheelSlipAmountSideways", &VCXWheelCollider::wheelSlipAmountSideways)
        .Field("wheelSlipAmountForward", &VCXWheelCollider::wheelSlipAmountForward)
        .Field("grassPhysicsMaterial", &VCXWheelCollider::grassPhysicsMaterial)
        .Field("sandPhysicsMaterial", &VCXWheelCollider::sandPhysicsMaterial)
        .Field("forwardFrictionCurve", &VCXWheelCollider::forwardFrictionCurve)
        .Field("sidewaysFrictionCurve", &VCXWheelCollider::sidewaysFrictionCurve)
        .Field("defForwardStiffness", &VCXWheelCollider::defForwardStiffness)
        .Field("defSidewaysStiffness", &VCXWheelCollider::defSidewaysStiffness);
}
