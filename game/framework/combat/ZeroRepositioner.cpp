/*
 * Sets the world position once, so a parent's offset does not count and later moves stand.
 */
#include "game/framework/combat/ZeroRepositioner.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZeroRepositioner, Behaviour) {}

void ZeroRepositioner::Start() {
    transform()->SetPosition(Vector3::zero);
}
