/*
 * Turns the children of the furniture containers into one list at start and, from then on, shows
 * the piece the shared step picks each frame.
 */
#include "game/framework/showroom/FurnitureShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/showroom/ShowSelection.h"

REGISTER_COMPONENT(FurnitureShowHandler, Behaviour) {
    FIELDS(furnitureList, actualFurnitureIndex, finalFurnitureList, toLeft, toRight);
    METHODS(GoToLeft, GoToRight, HandleAll);
}

void FurnitureShowHandler::Start() {
    std::vector<::Transform*> containers;
    for (const Ref<::Transform>& c : furnitureList) containers.push_back(c.get());
    // Has to come before HandleAll, which finds nothing to show in an empty list.
    showroom::ShowSelection::Collect(containers, finalFurnitureList);
    HandleAll();
}

void FurnitureShowHandler::Update() {
    HandleAll();
}

void FurnitureShowHandler::HandleAll() {
    showroom::ShowSelection::Step(actualFurnitureIndex, toLeft, toRight, finalFurnitureList);
}
