#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

class MiniMap;

// Surface that lets the player drag the map: one pointer at a time, its motion scaled by the frame time
// and handed to the minimap, with the minimap's drag cursor shown meanwhile.
class MiniMapDragArea : public Behaviour {
  public:
    Ref<::MiniMap> MiniMap;
    Vector2 origin;
    Vector2 direction;
    bool touched = false;
    int pointerID = 0;
    Ref<Texture> cursorIcon;

    void Awake() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
};
