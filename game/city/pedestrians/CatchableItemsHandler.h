#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CatchableItem;
class GameObject;

// Drops money pickups where pedestrians die.
class CatchableItemsHandler : public ::Behaviour {
  public:
    static inline Ref<::CatchableItemsHandler> Singleton;

    Ref<::CatchableItem> CatchableItemMoney;
    float probabilityToThrowSomething = 30.0f;
    int CatchableItemMoneyIndex = 0;
    std::vector<Ref<::CatchableItem>> CatchableItemMoneyList;

    // minimal until the money pickups land
    void ThrowNewCatchableItemMoney(::GameObject* actualIndividual);
    // end minimal until the money pickups land
};
