#include "game/cars/VCXWheelCollider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXSkidmarks.h"

REGISTER_COMPONENT(VCXWheelCollider, Behaviour) {
    FIELDS(carController, carRigid, startSlipValue, skidmarks, lastSkidmark, wheelCollider,
           wheelSlipAmountSideways, wheelSlipAmountForward, grassPhysicsMaterial, sandPhysicsMaterial,
           forwardFrictionCurve, sidewaysFrictionCurve, defForwardStiffness, defSidewaysStiffness);
}
