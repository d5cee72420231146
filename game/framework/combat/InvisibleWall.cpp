#include "game/framework/combat/InvisibleWall.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(InvisibleWall, Behaviour) {}

void InvisibleWall::Start() {
    invisibleWallList.emplace_back(this);
}

void InvisibleWall::OnDestroy() {
    // The list lives as long as one scene.
    invisibleWallList.clear();
}
