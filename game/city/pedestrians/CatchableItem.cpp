/*
 * Handles a character walking into a pickup: the name check comes first, then a money pickup pays
 * a drawn amount through the mission handler, and the object is switched off.
 */
#include "game/city/pedestrians/CatchableItem.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/missions/MissionHandler.h"

REGISTER_ENUM(CatchableItem::cCatchableItem, "money", "firstaidkit", "ammunition");
REGISTER_COMPONENT(CatchableItem, Behaviour) {
    FIELDS(itemType, disableOnDistance, healthToRestore);
}

namespace {

struct PayBand {
    int drawsBelow;
    int amount;
};
// The upper bounds are exclusive and must stay in rising order, because the first match wins. A
// draw of 39 pays 100, 40 pays 200, and 90 or more falls through to kTopAmount.
constexpr std::array<PayBand, 3> kPayBands{{{40, 100}, {70, 200}, {90, 300}}};
constexpr int kTopAmount = 500;
constexpr int kDrawCount = 100;

}  // namespace

int CatchableItem::MoneyForDraw(int r) {
    for (const PayBand& band : kPayBands)
        if (r < band.drawsBelow) return band.amount;
    return kTopAmount;
}

void CatchableItem::OnTriggerEnter(::Collider& other) {
    // Other objects leave the pickup active.
    if (!foundation::BasicFunctions::GetIsMainCharacter(other.gameObject()->name())) return;
    if (itemType == cCatchableItem::money) {
        const int amount = MoneyForDraw(Random::Range(0, kDrawCount));
        // Without a mission handler nothing is paid, yet the pickup still disappears.
        if (::MissionHandler* handler = ::MissionHandler::Singleton.get())
            handler->IncreasePlayerMoney(amount);
    }
    gameObject()->SetActive(false);
}
