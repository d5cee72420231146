#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericManageableVehicle.h"

class GenericBaseOfAll;
class GenericDecoy;
class GenericVehicleController;
class Rigidbody;
class Transform;
class VehicleMainCharacterPositionHandler;

// A vehicle the framework character can drive.
class ManageableVehicle : public ::GenericManageableVehicle {
  public:
    enum class VehicleType { car, motorbike, copter, plane, boat, submarine, tank, drone };

    ::ManageableVehicle::VehicleType vehicleType = ::ManageableVehicle::VehicleType::car;
    bool isATrafficVehicle = false;
    float probabilityToBeARunner = 50.0f;
    bool vehicleCanRun = true;
    Ref<::Transform> Real;
    Ref<::Transform> Impostor;
    Ref<::VehicleMainCharacterPositionHandler> actualVehicleMainCharacterPositionHandler;
    Ref<::GenericDecoy> actualVehicleDecoy;

    virtual void StartExtended() {}
    virtual void SetInsideVehicleExtended(bool /*inside*/, std::string /*zone*/) {}

    void Start() override;

    // Shows the drivable body (inside) or the simplified one, handing pose and motion over; `zone` tags the
    // caller.
    void SetInsideVehicle(bool inside, const std::string& zone);
    ::GenericVehicleController* GetVehicleController() const;
    // Where a character leaving the vehicle is put.
    Vector3 GetAvailablePosition() const;

  protected:
    // The distance-activated object of the same vehicle (its traffic vehicle), whose vehicle flags these are.
    ::GenericBaseOfAll* VehicleFlags() const;

  private:
    struct Motion {
        bool handedOver = false;
        Vector3 velocity;
        Vector3 angularVelocity;

        static Motion Of(const ::Rigidbody* body);
        void ApplyTo(::Rigidbody* body) const;
    };

    bool FindBodies();
    void RollForRunner();
    Motion CopyRealToImpostor(::Rigidbody* realBody, ::Rigidbody* impostorBody);
    Motion CopyImpostorToReal(::Rigidbody* impostorBody);
    void SwitchDrivingComponents(bool inside);
};
