#include "game/cars/VCXCarControllerV2.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "game/cars/VCXDashboardInputs.h"
#include "game/cars/VCXTolvController.h"
#include "game/cars/VCXUIController.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/FPSPlayer.h"

REGISTER_ENUM(VCXCarControllerV2::MobileGUIType, "UIController", "TolvController");
REGISTER_ENUM(VCXCarControllerV2::DashboardType, "UIDashboard", "TolvDashboard");
REGISTER_ENUM(VCXCarControllerV2::WheelType, "FWD", "RWD", "AWD");
REGISTER_COMPONENT(VCXCarControllerV2, Behaviour) {
    FIELDS(rigid, mobileController, _mobileControllerType, AIController, dashBoard, _dashboardType,
           useAccelerometerForSteer, steeringWheelControl, gyroTiltMultiplier, demoGUI, autoFindButtons,
           gasPedal, brakePedal, leftArrow, rightArrow, handbrakeGui, boostGui, gasPedalUI, brakePedalUI,
           leftArrowUI, rightArrowUI, handbrakeUI, boostUI, rearview, hornui, rearbutGui, horclaxon,
           FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform,
           FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider, RearRightWheelCollider,
           allWheelColliders, ExtraRearWheelsTransform, ExtraRearWheelsCollider,
           applyEngineTorqueToExtraRearWheelColliders, SteeringWheel, _wheelTypeChoise, COM, canControl,
           canEngineStall, engineRunning, autoReverse, automaticGear, canGoReverseNow, engineTorqueCurve,
           gearSpeed, engineTorque, maxEngineRPM, minEngineRPM, steerAngle, highspeedsteerAngle,
           highspeedsteerAngleAtspeed, speed, brake, maxspeed, useDifferential, differentialRatioRight,
           differentialRatioLeft, differentialDifference, resetTime, defSteerAngle, currentGear, totalGears,
           changingGear, _rotationValueFL, _rotationValueFR, _rotationValueRL, _rotationValueRR,
           rotationValueExtra, reversing, engineStarting, engineStartSound, engineSoundOn, engineSoundOff,
           gearShiftingSound, crashSound, windSound, brakeSound, skidSound, engineStartClip, engineClipOn,
           engineClipOff, windClip, brakeClip, asphaltSkidClip, gearShiftingClips, crashClips,
           minEngineSoundPitch, maxEngineSoundPitch, minEngineSoundVolume, maxGearShiftingSoundVolume,
           maxCrashSoundVolume, maxWindSoundVolume, maxBrakeSoundVolume, allAudioSources, allContactParticles,
           gasInput, brakeInput, steerInput, clutchInput, handbrakeInput, fuelInput, boostInput, engineRPM,
           UIInputs, RPMNeedle, KMHNeedle, RPMNeedleTolv, KMHNeedleTolv, chassis, chassisVerticalLean,
           chassisHorizontalLean, horizontalLean, verticalLean, lightnightcaron, headLights, brakeLights,
           steeringWheelMaximumsteerAngle, steeringWheelGuiScale, _steeringWheelGuiScale,
           steeringWheelXOffset, steeringWheelYOffset, steeringWheelPivotPos, steeringWheelResetPosspeed,
           steeringWheelTexture, steeringWheelsteerAngle, steeringWheelIsTouching, steeringWheelTextureRect,
           steeringWheelWheelCenter, steeringWheelOldAngle, touchId, touchPos, playerObj, fps, touch, touch2,
           massfloat, carpos, carrot, explosive, ABS, ASR, runcar, repairon, repairicon, playsound,
           runEngineAtAwake);
}
