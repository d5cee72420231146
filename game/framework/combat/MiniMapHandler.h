#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class IndicatorsHandler;
class MiniMapIndicator;
class MinimapBase;
class RectTransform;
class Transform;

// The framework's minimap.
class MiniMapHandler : public ::Behaviour {
  public:
    static inline Ref<::MiniMapHandler> singleton;

    float distanceFromPlayer = 3500.0f;
    float maximunDistanceFromPlayer = 4000.0f;
    Ref<::Transform> playerTransform;
    std::vector<Ref<::MiniMapIndicator>> indicatorList;
    bool hideIfIsBeyondRadious = true;
    float timeBeforeShowIndicatorsFirstTime = 0.0f;
    Ref<::RectTransform> mapRect;
    Ref<::MinimapBase> miniMapBase;
    Ref<::IndicatorsHandler> indicatorsHandler;
    float actualRadious = 0.0f;
};
