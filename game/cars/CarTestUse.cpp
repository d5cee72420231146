/*
 * Seats the player by sending the car "PickUpItem" with the player as argument, either once on its
 * own after startDelay or on F within reach. Both ways need a VCXEnterExitCar on the car and a
 * player who is not driving.
 */
#include "game/cars/CarTestUse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(CarTestUse, Behaviour) {
    FIELDS(player, car, reach, startInCar, startDelay);
}

void CarTestUse::Update() {
    if (!player || !car) return;
    auto* door = car->GetComponent<VCXEnterExitCar>();
    auto* fps = player->GetComponent<FPSPlayer>();
    if (!door || (fps && fps->driving)) return;
    if (startInCar && !seated_ && Time::timeSinceLevelLoad() >= startDelay) {
        // Set before the message goes out, so the automatic seating happens once and a player who
        // gets out stays out until F is pressed.
        seated_ = true;
        car->SendMessage("PickUpItem", player.get());
        return;
    }
    const float d = Vector3::Distance(player->transform()->position(), car->transform()->position());
    if (Input::GetKeyDown(KeyCode::F) && d <= reach) car->SendMessage("PickUpItem", player.get());
}
