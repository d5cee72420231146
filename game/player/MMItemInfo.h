/*
 * Carries the settings that MiniMap::CreateNewItem copies onto a newly instantiated minimap item.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "game/player/MiniMapItem.h"

class Transform;

// Description of a minimap item to create.
class MMItemInfo {
  public:
    Vector3 Position;
    Ref<Transform> Target;
    float Size = 12.0f;
    ::Color Color = ::Color(1.0f, 1.0f, 1.0f, 0.95f);
    bool Interactable = false;
    Ref<::Sprite> Sprite;
    MiniMapItem::ItemEffect Effect = MiniMapItem::ItemEffect::Fade;

    MMItemInfo() = default;
    explicit MMItemInfo(const Vector3& position) : Position(position) {}
    // Position is a snapshot taken at construction and does not follow the target afterwards; a
    // null target gives the zero vector.
    explicit MMItemInfo(Transform* target);
};
