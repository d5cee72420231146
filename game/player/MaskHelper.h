#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Mask of the map that switches between the small and the full-screen look.
class MaskHelper : public Behaviour {
  public:
    Ref<Sprite> MiniMapMask;
    Ref<Sprite> WorldMapMask;
    Ref<Image> Background;
    Ref<Sprite> MiniMapBackGround;
    Ref<Sprite> WorldMapBackGround;
    Ref<RectTransform> MaskIconRoot;
    Ref<Image> _image;
};
