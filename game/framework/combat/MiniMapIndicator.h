#pragma once

#include "engine/core/Ref.h"
#include "game/framework/foundation/GenericIndicator.h"

class Image;
class MiniMapHandler;
class Sprite;

// A marker on the minimap.
class MiniMapIndicator : public ::GenericIndicator {
  public:
    Ref<::Sprite> indicatorTexture;
    float indicatorSize = 22.0f;
    Ref<::MiniMapHandler> miniMapHandler;
    Ref<::Image> indicatorImage;
};
