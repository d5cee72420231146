/*
 * Decides by a random draw whether a body drops a pickup, and places the next item of the ring in
 * front of it. CatchableItemMoneyIndex carries the position in the ring from one call to the next,
 * so a full round moves the oldest drop.
 */
#include "game/city/pedestrians/CatchableItemsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "game/city/pedestrians/CatchableItem.h"

REGISTER_COMPONENT(CatchableItemsHandler, Behaviour) {
    FIELDS(CatchableItemMoney, probabilityToThrowSomething, CatchableItemMoneyIndex, CatchableItemMoneyList);
}

// minimal until the money pickups land
void CatchableItemsHandler::ThrowNewCatchableItemMoney(GameObject* actualIndividual) {
    constexpr int kPercent = 100;
    constexpr float kAhead = 2.0f;  // the pickup lands this far above and in front of the body
    // With a chance of 30, a draw of 29 passes and 30 does not. A null body returns before
    // drawing.
    if (!actualIndividual || !(probabilityToThrowSomething > static_cast<float>(Random::Range(0, kPercent))))
        return;
    if (CatchableItemMoneyList.empty()) return;
    // The index is a registered field and may not fit the list, so it is brought back to 0 before
    // use.
    if (CatchableItemMoneyIndex < 0 ||
        CatchableItemMoneyIndex >= static_cast<int>(CatchableItemMoneyList.size()))
        CatchableItemMoneyIndex = 0;
    if (CatchableItem* item = CatchableItemMoneyList[static_cast<size_t>(CatchableItemMoneyIndex)].get()) {
        const Transform* body = actualIndividual->transform();
        item->transform()->SetPosition(body->position() + kAhead * body->up() + kAhead * body->forward());
        item->gameObject()->SetActive(true);
    }
    // The index moves on even past an empty slot; with nine items, 8 is followed by 0.
    CatchableItemMoneyIndex = (CatchableItemMoneyIndex + 1) % static_cast<int>(CatchableItemMoneyList.size());
}
// end minimal until the money pickups land
