/*
 * Fits the two bodies of a traffic vehicle with the components they need and passes hits and exits
 * on to traffic. StartExtended finds the traffic vehicle on the same object and equips both
 * bodies, adding only what is not there yet, so it may run twice. Afterwards a hit, or a swap back
 * to the simplified body, ends in a MakeItReal request, which is skipped when the object has no
 * traffic vehicle.
 */
#include "game/framework/vehicles/ManageableVehicleExtended.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/city/pedestrians/IgnorePedestriansColliderAdder.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/ManageableVehicleExtendedSpecialChild.h"
#include "game/framework/vehicles/VehicleDetector.h"
#include "game/framework/vehicles/VehicleEnemyKiller.h"

REGISTER_COMPONENT(ManageableVehicleExtended, ManageableVehicle) {
    FIELDS(actualTrafficVehicle);
}

namespace {
constexpr float kDetectorRadius = 5.0f;
constexpr float kKillerBoxGrowth = 1.5f;
}  // namespace

void ManageableVehicleExtended::StartExtended() {
    actualTrafficVehicle = GetComponent<::GenericTrafficVehicle>();
    EquipReal();
    EquipImpostor();
}

void ManageableVehicleExtended::SetInsideVehicleExtended(bool inside, std::string /*zone*/) {
    // Entering needs no request, since the swap has just shown the drivable body.
    if (actualTrafficVehicle && !inside)
        actualTrafficVehicle->MakeItReal("ManageableVehicleExtended -> ReceiveHit A");
}

void ManageableVehicleExtended::ReceiveHit(Vector3 /*origin*/, Vector3 /*direction*/, float /*damage*/,
                                           float /*speed*/, const std::string& zone) {
    if (actualTrafficVehicle)
        actualTrafficVehicle->MakeItReal("ManageableVehicleExtended -> ReceiveHit in zone " + zone);
}

void ManageableVehicleExtended::EquipImpostor() {
    GameObject* impostor = Impostor->gameObject();
    // A sphere that is already present is kept with its own radius and trigger setting.
    if (!impostor->GetComponent<::SphereCollider>()) {
        auto* sphere = impostor->AddComponent<::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = kDetectorRadius;
    }
    if (!impostor->GetComponent<::VehicleDetector>()) impostor->AddComponent<::VehicleDetector>();
    ::Transform* body = foundation::BasicFunctions::GetTransformInChildsByName(Impostor.get(), "CarBody");
    // The back-reference lets code that meets the CarBody child reach this vehicle. A body without
    // such a child goes without it.
    if (body && !body->gameObject()->GetComponent<::ManageableVehicleExtendedSpecialChild>())
        body->gameObject()
            ->AddComponent<::ManageableVehicleExtendedSpecialChild>()
            ->actualManageableVehicleExtended = this;
}

void ManageableVehicleExtended::EquipReal() {
    GameObject* real = Real->gameObject();
    if (!real->GetComponent<::IgnorePedestriansColliderAdder>())
        real->AddComponent<::IgnorePedestriansColliderAdder>();
    ::Transform* body = foundation::BasicFunctions::GetTransformInChildsByName(Real.get(), "CarBody");
    // The killer component doubles as the sign that this body is equipped, so a second run adds no
    // second trigger box.
    if (!body || body->gameObject()->GetComponent<::VehicleEnemyKiller>()) return;
    GameObject* bodyObject = body->gameObject();
    // Looked up before the trigger is added, so the new box cannot be mistaken for the body's own.
    auto* existing = bodyObject->GetComponent<::BoxCollider>();
    bodyObject->AddComponent<::VehicleEnemyKiller>();
    auto* trigger = bodyObject->AddComponent<::BoxCollider>();
    trigger->isTrigger = true;
    // A box of size (2, 1.2, 4) gives a trigger of (3, 1.8, 6) around the same center. Without a
    // box the trigger keeps its default size.
    if (existing) {
        trigger->center = existing->center;
        trigger->size = existing->size * kKillerBoxGrowth;
    }
}
