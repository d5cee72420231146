#include "game/city/pedestrians/CatchableItemsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/city/pedestrians/CatchableItem.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(CatchableItemsHandler, Behaviour) {
    FIELDS(CatchableItemMoney, probabilityToThrowSomething, CatchableItemMoneyIndex, CatchableItemMoneyList);
}

namespace {
constexpr int kDrawCount = 100;
// The pickup appears this far above and ahead of the pedestrian.
constexpr float kDropUp = 2.0f;
constexpr float kDropForward = 2.0f;
}  // namespace

void CatchableItemsHandler::Awake() {
    Singleton = this;
    MakeMoneyCopies();
}

void CatchableItemsHandler::OnDestroy() {
    if (Singleton.get() == this) Singleton = nullptr;
}

void CatchableItemsHandler::MakeMoneyCopies() {
    Transform* container =
        foundation::BasicFunctions::CreateContainerIfNotExists(kContainerName)->transform();
    if (!CatchableItemMoney) return;
    for (int i = 0; i < kMoneyCopies; ++i) {
        GameObject* copy = Object::Instantiate(CatchableItemMoney->gameObject());
        copy->transform()->SetParent(container, true);
        copy->SetActive(false);
        CatchableItemMoneyList.emplace_back(copy->GetComponent<::CatchableItem>());
    }
}

void CatchableItemsHandler::ThrowNewCatchableItemMoney(::GameObject* actualIndividual) {
    const int r = Random::Range(0, kDrawCount);
    if (!(probabilityToThrowSomething > static_cast<float>(r))) return;
    if (CatchableItemMoneyList.empty() || !actualIndividual) return;
    if (CatchableItemMoneyIndex < 0 ||
        CatchableItemMoneyIndex >= static_cast<int>(CatchableItemMoneyList.size()))
        CatchableItemMoneyIndex = 0;
    if (::CatchableItem* item = CatchableItemMoneyList[CatchableItemMoneyIndex].get())
        PlaceInFrontOf(*item, *actualIndividual);
    CatchableItemMoneyIndex = (CatchableItemMoneyIndex + 1) % static_cast<int>(CatchableItemMoneyList.size());
}

void CatchableItemsHandler::PlaceInFrontOf(::CatchableItem& item, ::GameObject& individual) {
    Transform* t = individual.transform();
    item.transform()->SetPosition(t->position() + t->up() * kDropUp + t->forward() * kDropForward);
    item.gameObject()->SetActive(true);
    // The ragdoll must not push the pickup away; only a pickup in play can be ignored, so this follows the
    // activation.
    if (auto* pickupCollider = item.GetComponent<::Collider>())
        foundation::BasicFunctions::IgnoreCollisionsWith(individual.transform(), pickupCollider, false);
}
