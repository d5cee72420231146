#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class IndicatorsHandler;
class MiniMapIndicator;
class MinimapBase;
class RectTransform;
class Transform;

// The framework's minimap: a disc centred on the reference camera that turns with its heading; every
// registered indicator is placed on it by direction and distance, hidden or pinned outside the edge when far.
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

    // The scene's one handler, looked up once and kept; none (with a warning) when there is none or several.
    static ::MiniMapHandler* CreateIfNotExists();
    static ::MiniMapHandler* Singleton() { return CreateIfNotExists(); }

    void Awake() override;
    void Update() override;

    void RemoveIndicator(::MiniMapIndicator* i);
    ::MinimapBase* GetMiniMapBase() const;
    ::IndicatorsHandler* IndicatorsHandler() const;
    // Distance in the horizontal x-z plane from the centre.
    float DistanceToPlayer(const Vector3& other) const;
    void UpdateIndicator(::MiniMapIndicator& indicator);
};
