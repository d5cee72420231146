#include "game/framework/vehicles/CarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/framework/vehicles/CarAIControl.h"
#include "game/framework/vehicles/WheelEffects.h"

REGISTER_ENUM(CarController::CarDriveType, "FrontWheelDrive", "RearWheelDrive", "FourWheelDrive");
[[maybe_unused]] static const bool kSpeedTypeNames =
    TypeRegistry::RegisterEnum<enum CarController::SpeedType>("CarController::SpeedType", {"MPH", "KPH"});
REGISTER_COMPONENT(CarController, GenericVehicleController) {
    FIELDS(Skidding, BrakeInput, Revs, AccelInput, maxRPM, autoTorqueToMatchRPM, SuperBrakeSpeed, movement,
           prevpos, newpos, fwd, directionalInputSentitity, reloadCharacterKeyCode, handbrakeCharacterKeyCode,
           firstAccelerationAllowed, firstAccelerationForce, boostAllowed, boostTime, boostForce,
           actualBoostTime, h, v, handbrake, showInGameHudManagerWarning, skidmarkSmokeTemplate, carDriveType,
           CentreOfMassOffset, MaximumSteerAngle, SteerHelper, TractionControl, TopSpeed,
           FullTorqueOverAllWheels, ReverseTorque, MaxHandbrakeTorque, BrakeTorque, Downforce, SpeedType,
           NoOfGears, RevRangeBoundary, SlipLimit, lockedTo2D, alternateAxis, manual2DRotationAllowedIn,
           Index, WheelsHubs, WheelColliders, WheelMeshes, WheelEffects, fakeWheelList,
           WheelMeshLocalRotations, WheelMeshLocalPositions, SteerAngle, GearNum, GearFactor, OldRotation,
           CurrentTorque, Rigidbody, Lights, HeadlightLeftSpot, HeadlightRightSpot, haveToLoad, Target,
           actualWayPointIndex, carAIControl, BaseMaxTorque, SpecialSpeedMultiplier, speedLimiter,
           extraSpeedLimiter, lastRestorePosition, lastRestoreDirection, Driver);
}
