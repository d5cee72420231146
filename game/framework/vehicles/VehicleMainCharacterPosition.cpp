/*
 * Keeps track of whether a marker spot in a vehicle is free. Awake finds the vehicle's controller
 * above the marker and enters the marker in the list of the handler beside that controller. From
 * then on the trigger hooks flip available as foreign objects come and go, and the handler reads
 * it when it picks a spot.
 */
#include "game/framework/vehicles/VehicleMainCharacterPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/framework/combat/GamePlayAreaDelimiter.h"
#include "game/framework/combat/GenericPhyBullet.h"
#include "game/framework/combat/GenericPhyGrenade.h"
#include "game/framework/combat/GenericPhyMisil.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericVehicleController.h"
#include "game/framework/vehicles/VehicleMainCharacterPositionHandler.h"

REGISTER_COMPONENT(VehicleMainCharacterPosition, Behaviour) {
    FIELDS(index, available, parentGenericVehicleController, parentVehicleMainCharacterPositionHandler);
}

void VehicleMainCharacterPosition::Awake() {
    // The marker's mesh is not drawn in play.
    if (auto* renderer = GetComponent<::Renderer>()) renderer->SetEnabled(false);
    parentGenericVehicleController =
        foundation::BasicFunctions::GetParentGenericVehicleController(transform());
    if (parentGenericVehicleController)
        parentVehicleMainCharacterPositionHandler =
            parentGenericVehicleController->GetComponent<::VehicleMainCharacterPositionHandler>();
    // Reached when there is no controller above or no handler on the controller's object. Nobody
    // could ask for such a marker, so it is switched off and not listed.
    if (!parentVehicleMainCharacterPositionHandler) {
        gameObject()->SetActive(false);
        return;
    }
    parentVehicleMainCharacterPositionHandler->AddVehicleMainCharacterPosition(this);
}

void VehicleMainCharacterPosition::OnTriggerEnter(::Collider& other) {
    if (!Ignores(other)) available = false;
}

void VehicleMainCharacterPosition::OnTriggerExit(::Collider& other) {
    if (!Ignores(other)) available = true;
}

bool VehicleMainCharacterPosition::Ignores(::Collider& other) const {
    GameObject* object = other.gameObject();
    if (object->GetComponent<::GamePlayAreaDelimiter>() || object->GetComponent<::MainCharacter>() ||
        object->GetComponent<::GenericPhyBullet>() || object->GetComponent<::GenericPhyMisil>() ||
        object->GetComponent<::GenericPhyGrenade>())
        return true;
    if (foundation::BasicFunctions::GetIsMainCharacter(object->name())) return true;
    // A part of this vehicle leads up to the same controller and is ignored. A wall with no
    // controller above it gives null, which differs, so it takes the spot.
    return foundation::BasicFunctions::GetParentGenericVehicleController(other.transform()) ==
           parentGenericVehicleController.get();
}
