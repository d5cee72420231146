/*
 * Looks up the player through the player camera at Start and registers the pick-up's fields and
 * methods with the component registry.
 */
#include "game/weapons/FoodPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PickupSupport.h"

REGISTER_COMPONENT(FoodPickup, Behaviour) {
    FIELDS(myTransform, removeOnUse, pickupSound, fullSound, hungerToRemove, healthToRestore, playerObj,
           FPSPlayerComponent);
    METHODS(PickUpItem, FreePooledObjects);
}

void FoodPickup::Start() {
    myTransform = transform();
    CameraControl* camera = PickupSupport::PlayerCamera();
    // Without a camera or its player both references keep their earlier values, and IgnoreWalker
    // below is called regardless.
    if (camera && camera->playerObj) {
        playerObj = camera->playerObj;
        FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    }
    PickupSupport::IgnoreWalker(*this, camera);
}

void FoodPickup::PickUpItem() {}

void FoodPickup::FreePooledObjects() {
    PickupSupport::FreePooledObjects(*gameObject());
}
