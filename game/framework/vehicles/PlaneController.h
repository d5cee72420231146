/*
 * Declares a plane component that holds its tuning values, its inputs and its flight state in one
 * object. Move takes the stick, throttle and air-brake inputs for one step. The private helpers
 * take at most a time step and return nothing, so their results pass from one to another through
 * the member fields, which makes their call order matter. The tuning values are public fields, as
 * are readings such as ForwardSpeed, which the ride scene test checks directly.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/foundation/GenericVehicleController.h"

class Rigidbody;
class WheelCollider;

// The framework plane.
class PlaneController : public ::GenericVehicleController {
  public:
    float maxRollAngle = 80.0f;
    float maxPitchAngle = 80.0f;
    float m_MaxEnginePower = 40.0f;
    float m_Lift = 0.002f;
    float m_ZeroLiftSpeed = 300.0f;
    float m_RollEffect = 1.0f;
    float m_PitchEffect = 1.0f;
    float m_YawEffect = 0.2f;
    float m_BankedTurnEffect = 0.5f;
    float m_AerodynamicEffect = 0.02f;
    float m_AutoTurnPitch = 0.5f;
    float m_AutoRollLevel = 0.2f;
    float m_AutoPitchLevel = 0.2f;
    float m_AirBrakesEffect = 3.0f;
    float m_ThrottleChangeSpeed = 0.3f;
    float m_DragIncreaseFactor = 0.001f;
    float Altitude = 0.0f;
    float Throttle = 0.0f;
    bool AirBrakes = false;
    float ForwardSpeed = 0.0f;
    float EnginePower = 0.0f;
    float RollAngle = 0.0f;
    float PitchAngle = 0.0f;
    float RollInput = 0.0f;
    float PitchInput = 0.0f;
    float YawInput = 0.0f;
    float ThrottleInput = 0.0f;
    // Separate storage from Throttle and AirBrakes above: throttle and airBrakes differ from them
    // by case alone, so a slip in case still compiles and touches another value.
    float roll = 0.0f;
    float pitch = 0.0f;
    float throttle = 0.0f;
    bool airBrakes = false;
    float m_OriginalDrag = 0.0f;
    float m_OriginalAngularDrag = 0.0f;
    float m_AeroFactor = 0.0f;
    bool m_Immobilized = false;
    float m_BankedTurnAmount = 0.0f;
    Ref<::Rigidbody> m_Rigidbody;
    std::vector<Ref<::WheelCollider>> m_WheelColliders;

    void AwakeExtended() override;
    void Start() override;
    void FixedUpdate() override;

    // One step of the flight model.
    void Move(float rollInput, float pitchInput, float yawInput, float throttleInput, bool airBrakesInput);
    // Turns stick-like inputs into inputs that hold an attitude.
    void AdjustInputForMobileControls(float& rollValue, float& pitchValue, float& throttleValue) const;
    // Sets the flag and nothing else: speed, throttle and engine power keep their values.
    void Immobilize() { m_Immobilized = true; }
    // Clears just the immobilized flag; inputs, angles and throttle are not put back to their
    // starting values.
    void Reset() { m_Immobilized = false; }
    float MaxEnginePower() const { return m_MaxEnginePower; }

  private:
    void AccumulateKeys(float dt);
    void CalculateRollAndPitchAngles();
    void AutoLevel();
    void CalculateForwardSpeed();
    void ControlThrottle(float dt);
    void CalculateDrag();
    void CaclulateAerodynamicEffect(float dt);
    void CalculateLinearForces();
    void CalculateTorque();
    void CalculateAltitude();
};
