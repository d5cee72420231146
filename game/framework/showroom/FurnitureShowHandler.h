/*
 * Keeps a furniture showroom's containers, gathered pieces, index and pending button presses, on
 * which the start and the frame updates work.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;

// Showroom of furniture.
class FurnitureShowHandler : public ::Behaviour {
  public:
    std::vector<Ref<::Transform>> furnitureList;
    // May leave the list's range within a step, but is wrapped before use.
    int actualFurnitureIndex = 0;
    std::vector<Ref<::Transform>> finalFurnitureList;
    bool toLeft = false;
    bool toRight = false;

    void Start() override;
    void Update() override;

    void GoToLeft() { toLeft = true; }
    void GoToRight() { toRight = true; }
    void HandleAll();
};
