/*
 * Declares the crate's trigger handler, the display routine it starts and the draw that ends it,
 * with the display state and the prize objects as public fields.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Collider;
class GameObject;

// Prize crate that releases a weapon or a prize.
class Ammopickupmore : public Behaviour {
  public:
    // Set by the first touch and kept, so the crate opens once.
    bool enter = false;
    // Display cycles still to run; the draw follows at 0.
    int i = 0;
    Ref<GameObject> minigun;
    Ref<GameObject> rpg;
    Ref<GameObject> grannyicon;
    Ref<GameObject> zombieicon;
    Ref<GameObject> granny;
    Ref<GameObject> zombie;

    void OnTriggerEnter(Collider& other) override;

  private:
    Routine ShowPrizes();
    void ShowOnly(GameObject* shown);
    void Release(GameObject* prize, bool usable);
    void Draw();
    static bool GrannyPrizeAllowed();
};
