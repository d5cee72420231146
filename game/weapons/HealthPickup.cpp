/*
 * Heals the player who takes the item, or plays fullSound and leaves it in place when health is
 * full; Start finds a default player and PickUpItem does the rest.
 */
#include "game/weapons/HealthPickup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PickupSupport.h"

REGISTER_COMPONENT(HealthPickup, Behaviour) {
    FIELDS(myTransform, removeOnUse, pickupSound, fullSound, healthToAdd, FPSPlayerComponent,
           healthPickupReticle);
    METHODS(PickUpItem, FreePooledObjects);
}

void HealthPickup::Start() {
    myTransform = transform();
    CameraControl* camera = PickupSupport::PlayerCamera();
    if (camera && camera->playerObj) FPSPlayerComponent = camera->playerObj->GetComponent<FPSPlayer>();
    PickupSupport::IgnoreWalker(*this, camera);
}

void HealthPickup::PickUpItem(GameObject* user) {
    // A given user replaces the player found in Start, even when it has no FPSPlayer, and then
    // nothing happens. A null user falls back to the player from Start.
    if (user) FPSPlayerComponent = user->GetComponent<FPSPlayer>();
    FPSPlayer* player = FPSPlayerComponent.get();
    if (!player) return;
    if (player->hitPoints >= player->maximumHitPoints) {
        PickupSupport::PlaySound(*this, fullSound.get());
        return;
    }
    // The item is used up in full even when less than healthToAdd was missing.
    player->HealPlayer(healthToAdd, false);
    PickupSupport::PlaySound(*this, pickupSound.get());
    if (!removeOnUse) return;
    FreePooledObjects();
    Object::Destroy(gameObject());
}

void HealthPickup::FreePooledObjects() {
    PickupSupport::FreePooledObjects(*gameObject());
}
