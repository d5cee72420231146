/*
 * Lowers the player's thirst and restores some health when the drink is used. Start finds the
 * player through the camera and keeps the reference; PickUpItem relies on it, and either refuses
 * with a sound or applies both effects and removes the object if so configured.
 */
#include "game/weapons/DrinkPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PickupSupport.h"

REGISTER_COMPONENT(DrinkPickup, Behaviour) {
    FIELDS(myTransform, removeOnUse, pickupSound, fullSound, thirstToRemove, healthToRestore, playerObj,
           FPSPlayerComponent);
    METHODS(PickUpItem, FreePooledObjects);
}

void DrinkPickup::Start() {
    myTransform = transform();
    CameraControl* camera = PickupSupport::PlayerCamera();
    if (camera && camera->playerObj) {
        playerObj = camera->playerObj;
        FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    }
    PickupSupport::IgnoreWalker(*this, camera);
}

void DrinkPickup::PickUpItem() {
    FPSPlayer* p = FPSPlayerComponent.get();
    // Thirst alone decides: a wounded player who is not thirsty is refused too.
    if (!p || p->thirstPoints <= 0.0f || !p->usePlayerThirst) {
        PickupSupport::PlaySound(*this, fullSound.get());
        return;
    }
    const float quench = static_cast<float>(thirstToRemove);
    // Limits the change so that thirst ends at 0: 40 less 15 gives 25, while 10 less 15 would be
    // negative, so exactly 10 is removed.
    p->UpdateThirst(p->thirstPoints - quench > 0.0f ? -quench : -p->thirstPoints);
    const float restore = static_cast<float>(healthToRestore);
    // Same limit upwards: at 98 of 100 points a restore of 5 becomes 2.
    p->HealPlayer(p->hitPoints + restore < p->maximumHitPoints ? restore : p->maximumHitPoints - p->hitPoints,
                  false);
    PickupSupport::PlaySound(*this, pickupSound.get());
    if (!removeOnUse) return;
    // Runs ahead of Destroy, which takes the object and its children with it.
    FreePooledObjects();
    Object::Destroy(gameObject());
}

void DrinkPickup::FreePooledObjects() {
    PickupSupport::FreePooledObjects(*gameObject());
}
