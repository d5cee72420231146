/*
 * Keeps the state of one showroom between frames: the containers to read, the gathered models, the
 * chosen index and two pending button presses.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Showroom of buildings.
class BuildingsShowHandler : public ::Behaviour {
  public:
    std::vector<Ref<::Transform>> containersList;
    int actualCharacterIndex = 0;
    // Start appends to this without clearing it.
    std::vector<Ref<::Transform>> CharacterList;
    bool toLeft = false;
    bool toRight = false;

    void Start() override;
    void Update() override;

    void GoToLeft() { toLeft = true; }
    void GoToRight() { toRight = true; }
    void HandleAll();
};
