/*
 * Turns a vehicle body's contacts into kills or into a nearby-vehicle report. Trigger and
 * collision hooks both end in Touch, which tells the framework character from an enemy: the
 * character makes its vehicle the handler's lastVehicleNear, an enemy is killed unless the car is
 * too slow.
 */
#include "game/framework/vehicles/VehicleEnemyKiller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/GenericEnemyBase.h"
#include "game/framework/vehicles/BasicFunctions.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/ManageableVehicle.h"
#include "game/framework/vehicles/VehicleHandler.h"

REGISTER_COMPONENT(VehicleEnemyKiller, Behaviour) {}

namespace {
// A car slower than this (mph) runs nobody over.
constexpr float kMinKillingSpeed = 1.0f;
// Passed to each kill as it stands, whatever the car's real speed.
constexpr float kKillStrikeSpeed = 100.0f;
}  // namespace

void VehicleEnemyKiller::OnTriggerEnter(::Collider& other) {
    Touch(*other.gameObject());
}

void VehicleEnemyKiller::OnCollisionEnter(const ::Collision& collision) {
    if (collision.collider) Touch(*collision.collider->gameObject());
}

// The killer sits on a body part below the vehicle's root, so the vehicle is looked for up from its parent.
void VehicleEnemyKiller::Touch(::GameObject& other) {
    if (other.GetComponent<::MainCharacter>() && VehicleHandler::Singleton) {
        ::Transform* parent = transform()->parent();
        // A killer without a parent clears the handler's vehicle instead of keeping an old one.
        VehicleHandler::Singleton->lastVehicleNear =
            parent ? vehicles::BasicFunctions::GetParentManageableVehicle(parent) : nullptr;
        return;
    }
    auto* enemy = other.GetComponent<::GenericEnemyBase>();
    if (!enemy) return;
    // With no CarController on this object the speed is not tested. With one, exactly 1.0 still
    // spares the enemy and 1.1 kills.
    auto* car = GetComponent<::CarController>();
    if (car && car->CurrentSpeed() <= kMinKillingSpeed) return;
    const Vector3 here = transform()->position();
    enemy->Kill(nullptr, here, here, kKillStrikeSpeed, true);
}
