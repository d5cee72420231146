/*
 * Lists the characters found under the given containers when the component starts, then moves and
 * shows the selection each frame through the shared step.
 */
#include "game/framework/showroom/CharactersShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/showroom/ShowSelection.h"

REGISTER_COMPONENT(CharactersShowHandler, Behaviour) {
    FIELDS(containersList, actualCharacterIndex, CharacterList, toLeft, toRight);
    METHODS(GoToLeft, GoToRight, HandleAll);
}

void CharactersShowHandler::Start() {
    std::vector<::Transform*> containers;
    for (const Ref<::Transform>& c : containersList) containers.push_back(c.get());
    // Collect appends without clearing, so calling Start twice would list each model twice.
    showroom::ShowSelection::Collect(containers, CharacterList);
    HandleAll();
}

void CharactersShowHandler::Update() {
    HandleAll();
}

void CharactersShowHandler::HandleAll() {
    showroom::ShowSelection::Step(actualCharacterIndex, toLeft, toRight, CharacterList);
}
