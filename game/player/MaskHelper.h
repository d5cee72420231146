#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The minimap's mask: swaps its mask and background sprites between the small and the full-screen map,
// and holds the circle areas of the icons under MaskIconRoot.
class MaskHelper : public Behaviour {
  public:
    Ref<Sprite> MiniMapMask;
    Ref<Sprite> WorldMapMask;
    Ref<Image> Background;
    Ref<Sprite> MiniMapBackGround;
    Ref<Sprite> WorldMapBackGround;
    Ref<RectTransform> MaskIconRoot;
    Ref<Image> _image;

    void Awake() override;
    void OnChange(bool full);
};
