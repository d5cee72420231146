/*
 * Gathers the building models once at start, then runs one shared selection step per frame, which
 * consumes the flags raised by the button methods.
 */
#include "game/framework/showroom/BuildingsShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/showroom/ShowSelection.h"

REGISTER_COMPONENT(BuildingsShowHandler, Behaviour) {
    FIELDS(containersList, actualCharacterIndex, CharacterList, toLeft, toRight);
    METHODS(GoToLeft, GoToRight, HandleAll);
}

void BuildingsShowHandler::Start() {
    std::vector<::Transform*> containers;
    for (const Ref<::Transform>& c : containersList) containers.push_back(c.get());
    showroom::ShowSelection::Collect(containers, CharacterList);
    // Steps at once, so that a single model is showing before the first Update.
    HandleAll();
}

void BuildingsShowHandler::Update() {
    HandleAll();
}

void BuildingsShowHandler::HandleAll() {
    showroom::ShowSelection::Step(actualCharacterIndex, toLeft, toRight, CharacterList);
}
