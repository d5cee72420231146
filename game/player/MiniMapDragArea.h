#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

class MiniMap;

// Surface that lets the player drag the map.
class MiniMapDragArea : public Behaviour {
  public:
    Ref<::MiniMap> MiniMap;
    Vector2 origin;
    Vector2 direction;
    bool touched = false;
    int pointerID = 0;
    Ref<Texture> cursorIcon;
};
