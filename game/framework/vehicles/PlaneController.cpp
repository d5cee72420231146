#include "game/framework/vehicles/PlaneController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

REGISTER_COMPONENT(PlaneController, GenericVehicleController) {
    type.Field("maxRollAngle", &PlaneController::maxRollAngle)
        .Field("maxPitchAngle", &PlaneController::maxPitchAngle)
        .Field("m_MaxEnginePower", &PlaneController::m_MaxEnginePower)
        .Field("m_Lift", &PlaneController::m_Lift)
        .Field("m_ZeroLiftSpeed", &PlaneController::m_ZeroLiftSpeed)
        .Field("m_RollEffect", &PlaneController::m_RollEffect)
        .Field("m_PitchEffect", &PlaneController::m_PitchEffect)
        .Field("m_YawEffect", &PlaneController::m_YawEffect)
        .Field("m_BankedTurnEffect", &PlaneController::m_BankedTurnEffect)
        .Field("m_AerodynamicEffect", &PlaneController::m_AerodynamicEffect)
        .Field("m_AutoTurnPitch", &PlaneController::m_AutoTurnPitch)
        .Field("m_AutoRollLevel", &PlaneController::m_AutoRollLevel)
        .Field("m_AutoPitchLevel", &PlaneController::m_AutoPitchLevel)
        .Field("m_AirBrakesEffect", &PlaneController::m_AirBrakesEffect)
        .Field("m_ThrottleChangeSpeed", &PlaneController::m_ThrottleChangeSpeed)
        .Field("m_DragIncreaseFactor", &PlaneController::m_DragIncreaseFactor)
        .Field("Altitude", &PlaneController::Altitude)
        .Field("Throttle", &PlaneController::Throttle)
        .Field("AirBrakes", &PlaneController::AirBrakes)
        .Field("ForwardSpeed", &PlaneController::ForwardSpeed)
        .Field("EnginePower", &PlaneController::EnginePower)
        .Field("RollAngle", &PlaneController::RollAngle)
        .Field("PitchAngle", &PlaneController::PitchAngle)
        .Field("RollInput", &PlaneController::RollInput)
        .Field("PitchInput", &PlaneController::PitchInput)
        .Field("YawInput", &PlaneController::YawInput)
        .Field("ThrottleInput", &PlaneController::ThrottleInput)
        .Field("roll", &PlaneController::roll)
        .Field("pitch", &PlaneController::pitch)
        .Field("throttle", &PlaneController::throttle)
        .Field("airBrakes", &PlaneController::airBrakes)
        .Field("m_OriginalDrag", &PlaneController::m_OriginalDrag)
        .Field("m_OriginalAngularDrag", &PlaneController::m_OriginalAngularDrag)
        .Field("m_AeroFactor", &PlaneController::m_AeroFactor)
        .Field("m_Immobilized", &PlaneController::m_Immobilized)
        .Field("m_BankedTurnAmount", &PlaneController::m_BankedTurnAmount)
        .Field("m_Rigidbody", &PlaneController::m_Rigidbody)
        .Field("m_WheelColliders", &PlaneController::m_WheelColliders);
}
