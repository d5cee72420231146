/*
 * Registers the item description and fills it from a target's current position, or zero for null.
 */
#include "game/player/MMItemInfo.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MMItemInfo) {
    FIELDS(Position, Target, Size, Color, Interactable, Sprite, Effect);
}

MMItemInfo::MMItemInfo(Transform* target)
    : Position(target ? target->position() : Vector3::zero), Target(target) {}
