#include "game/framework/vehicles/PlaneController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

REGISTER_COMPONENT(PlaneController, GenericVehicleController) {
    FIELDS(maxRollAngle, maxPitchAngle, m_MaxEnginePower, m_Lift, m_ZeroLiftSpeed, m_RollEffect,
           m_PitchEffect, m_YawEffect, m_BankedTurnEffect, m_AerodynamicEffect, m_AutoTurnPitch,
           m_AutoRollLevel, m_AutoPitchLevel, m_AirBrakesEffect, m_ThrottleChangeSpeed, m_DragIncreaseFactor,
           Altitude, Throttle, AirBrakes, ForwardSpeed, EnginePower, RollAngle, PitchAngle, RollInput,
           PitchInput, YawInput, ThrottleInput, roll, pitch, throttle, airBrakes, m_OriginalDrag,
           m_OriginalAngularDrag, m_AeroFactor, m_Immobilized, m_BankedTurnAmount, m_Rigidbody,
           m_WheelColliders);
}
