#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CatchableItem;
class GameObject;

// Drops money pickups where pedestrians die, from a ring of copies made once at creation.
class CatchableItemsHandler : public ::Behaviour {
  public:
    static inline Ref<::CatchableItemsHandler> Singleton;

    Ref<::CatchableItem> CatchableItemMoney;
    float probabilityToThrowSomething = 30.0f;
    int CatchableItemMoneyIndex = 0;
    std::vector<Ref<::CatchableItem>> CatchableItemMoneyList;

    static constexpr int kMoneyCopies = 9;
    static inline const std::string kContainerName = "_CATCHABLE_ITEMS";

    void Awake() override;
    void OnDestroy() override;

    // With the drop chance, puts the next pickup of the ring in front of the dead pedestrian.
    void ThrowNewCatchableItemMoney(::GameObject* actualIndividual);

  private:
    void MakeMoneyCopies();
    void PlaceInFrontOf(::CatchableItem& item, ::GameObject& individual);
};
