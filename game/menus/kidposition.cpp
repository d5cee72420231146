/*
 * Awake draws one of the four kid references at random and activates it; the others are left
 * untouched, so they have to start inactive.
 */
#include "game/menus/kidposition.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

REGISTER_COMPONENT(kidposition, Behaviour) {
    FIELDS(kid, kid2, kid3, kid4);
}

void kidposition::Awake() {
    const std::array<GameObject*, 4> places = {kid.get(), kid2.get(), kid3.get(), kid4.get()};
    GameObject* chosen = places[static_cast<size_t>(Random::Range(0, static_cast<int>(places.size())))];
    if (chosen) chosen->SetActive(true);
}
