#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelFrictionCurve.h"

class PhysicMaterial;
class Rigidbody;
class VCXCarControllerV2;
class VCXSkidmarks;
class WheelCollider;

// Per-wheel skid feeder and ground-material friction.
class VCXWheelCollider : public ::Behaviour {
  public:
    Ref<::VCXCarControllerV2> carController;
    Ref<::Rigidbody> carRigid;
    float startSlipValue = 0.25f;
    Ref<::VCXSkidmarks> skidmarks;
    int lastSkidmark = -1;
    Ref<::WheelCollider> wheelCollider;
    float wheelSlipAmountSideways = 0.0f;
    float wheelSlipAmountForward = 0.0f;
    Ref<::PhysicMaterial> grassPhysicsMaterial;
    Ref<::PhysicMaterial> sandPhysicsMaterial;
    ::WheelFrictionCurve forwardFrictionCurve;
    ::WheelFrictionCurve sidewaysFrictionCurve;
    float defForwardStiffness = 0.0f;
    float defSidewaysStiffness = 0.0f;

    void Start() override;
    void FixedUpdate() override;

    // A tyre marks the ground when it slips forward by more than 0.5 or sideways by more than `startSlip`
    // (sizes of the slips) while the car moves faster than 1 m/s.
    static bool Skids(float forwardSlip, float sidewaysSlip, float startSlip, float carSpeed);
    // How dark the mark is, before the skid-mark mesh caps it at 1.
    static float MarkIntensity(float forwardSlip, float sidewaysSlip);
};
