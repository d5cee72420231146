/*
 * Turns the trigger events of a volume into a return of the controlled character to its base;
 * onExitMode picks which of the two events acts, and the other is then ignored.
 */
#include "game/framework/combat/GamePlayAreaDelimiter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(GamePlayAreaDelimiter, GenericGamePlayAreaDelimiter) {
    FIELDS(onExitMode);
}

void GamePlayAreaDelimiter::OnTriggerEnter(::Collider& other) {
    if (!onExitMode) SendBackWhenCharacter(other);
}

void GamePlayAreaDelimiter::OnTriggerExit(::Collider& other) {
    if (onExitMode) SendBackWhenCharacter(other);
}

void GamePlayAreaDelimiter::SendBackWhenCharacter(::Collider& other) {
    ::MainCharacter* character = ::MainCharacter::Singleton.get();
    // Other objects crossing the edge are ignored, and without a character nothing happens.
    if (character && other.gameObject() == character->gameObject())
        character->ReposionatePlayerToBase("GamePlayAreaDelimiter");
}
