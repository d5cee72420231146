#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/foundation/GenericIndicator.h"

class Image;
class MiniMapHandler;
class Sprite;

// A marker on the minimap: an image made at start under the map's indicators, placed by the handler.
class MiniMapIndicator : public ::GenericIndicator {
  public:
    Ref<::Sprite> indicatorTexture;
    float indicatorSize = 22.0f;
    Ref<::MiniMapHandler> miniMapHandler;
    Ref<::Image> indicatorImage;

    void Start() override;
    void OnDestroy() override;

    ::Image* Indicator() const;
    Vector3 GetIndicatorPosition() const;
    bool IsIndicatorVisible() const;
    void HideIndicator(const std::string& zone);
    void ShowIndicator();
    void SetIndicatorLocalPosition(const Vector3& position);
    void UpdateIndicator();
};
