/*
 * Keeps a list of characters of which one is in play and lets a button or key hand control to the
 * next. Start loads them and hides all but the first. Each Update may switch, then copies weapon,
 * bullets and life from the active character to the others, so whoever comes next carries on with
 * the same state.
 */
#include "game/framework/combat/MainCharactersHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Input.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_COMPONENT(MainCharactersHandler, Behaviour) {
    FIELDS(MainCharactersList, actualIndex);
}

void MainCharactersHandler::Start() {
    if (MainCharactersList.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    // Loading covers the characters about to be hidden too, and comes before they are switched
    // off.
    for (const Ref<MainCharacter>& character : MainCharactersList)
        if (character) character->Load();
    for (size_t i = 1; i < MainCharactersList.size(); ++i)
        if (MainCharactersList[i]) MainCharactersList[i]->gameObject()->SetActive(false);
}

void MainCharactersHandler::Update() {
    MainCharacter* player = MainCharacter::Singleton.get();
    if (player == nullptr) return;
    MainCharacter* active = Active();
    // The request is polled last, so input is read here only while the active character is on and
    // the player is alive.
    if (active != nullptr && active->gameObject()->activeSelf() && !player->GetDeadState() &&
        SwitchRequested())
        SwitchToNext();
    // Runs after any switch, so the character just brought in is already the source.
    ShareWithInactive();
}

MainCharacter* MainCharactersHandler::Active() const {
    if (actualIndex < 0 || actualIndex >= static_cast<int>(MainCharactersList.size())) return nullptr;
    return MainCharactersList[static_cast<size_t>(actualIndex)].get();
}

bool MainCharactersHandler::SwitchRequested() const {
    return ZORCrossPlatformInputManager::GetButtonUp("ChangeMainCharacter") || Input::GetKeyDown(KeyCode::C);
}

void MainCharactersHandler::SwitchToNext() {
    Transform* from = Active()->transform();
    const Vector3 position = from->position();
    const Quaternion rotation = from->rotation();
    const Vector3 localPosition = from->localPosition();
    const Quaternion localRotation = from->localRotation();
    for (const Ref<MainCharacter>& character : MainCharactersList) {
        if (!character) continue;
        Transform* t = character->transform();
        t->SetPositionAndRotation(position, rotation);
        t->SetLocalPosition(localPosition);
        t->SetLocalRotation(localRotation);
        // Everyone goes off, the outgoing character included; only the next one is turned back on
        // below.
        character->gameObject()->SetActive(false);
    }
    // Wraps at the end: with three characters, index 2 gives (2 + 1) % 3 = 0. The list can't be
    // empty here, as Update has already found an active character.
    actualIndex = (actualIndex + 1) % static_cast<int>(MainCharactersList.size());
    if (MainCharacter* next = Active()) {
        // ChangeCharacter runs while the object is still inactive.
        next->ChangeCharacter();
        next->gameObject()->SetActive(true);
    }
}

void MainCharactersHandler::ShareWithInactive() {
    MainCharacter* active = Active();
    if (active == nullptr) return;
    for (const Ref<MainCharacter>& character : MainCharactersList) {
        if (!character || character.get() == active) continue;
        character->SetSelectedWeapon(active->selectedWeapon, active->GetActualWeaponActualBullets());
        character->SetLife(active->GetLife());
    }
}
