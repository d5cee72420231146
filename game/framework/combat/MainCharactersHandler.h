/*
 * Declares the component that holds the characters, the index of the one in play, and the
 * per-frame steps that switch and synchronise them.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MainCharacter;

// Cycles the controlled character.
class MainCharactersHandler : public ::Behaviour {
  public:
    std::vector<Ref<::MainCharacter>> MainCharactersList;
    int actualIndex = 0;

    void Start() override;
    void Update() override;

  private:
    ::MainCharacter* Active() const;
    bool SwitchRequested() const;
    void SwitchToNext();
    void ShareWithInactive();
};
