/*
 * Start moves the page to one of three fixed positions, drawn at random, and turns it to lie flat.
 */
#include "game/menus/pageposition.h"

#include <iterator>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

REGISTER_COMPONENT(pageposition, Behaviour) {}

namespace {

const Vector3 kSpots[] = {{24.105f, 11.374f, 0.0f}, {-12.56f, -15.94f, 0.0f}, {7.49f, 1.97f, -12.75f}};
const Vector3 kLying(90.0f, 270.0f, 0.0f);

}  // namespace

void pageposition::Start() {
    // The upper bound is excluded, so the index is 0, 1 or 2.
    transform()->SetPosition(kSpots[Random::Range(0, static_cast<int>(std::size(kSpots)))]);
    transform()->SetEulerAngles(kLying);
}
