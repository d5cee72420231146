/*
 * Places indicators on a round map and turns the map with the reference camera. Awake collects the
 * map's parts and its radius, and Update asks each registered indicator to refresh itself.
 * UpdateIndicator does the placing and also stores the camera's transform in playerTransform, so
 * the map does not turn until that has happened once.
 */
#include "game/framework/combat/MiniMapHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/combat/IndicatorsHandler.h"
#include "game/framework/combat/MiniMapIndicator.h"
#include "game/framework/combat/MinimapBase.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_COMPONENT(MiniMapHandler, Behaviour) {
    FIELDS(distanceFromPlayer, maximunDistanceFromPlayer, playerTransform, indicatorList,
           hideIfIsBeyondRadious, timeBeforeShowIndicatorsFirstTime, mapRect, miniMapBase, indicatorsHandler,
           actualRadious);
}

::MiniMapHandler* MiniMapHandler::CreateIfNotExists() {
    if (singleton) return singleton.get();
    std::vector<::MiniMapHandler*> handlers = Object::FindObjectsOfType<::MiniMapHandler>();
    if (handlers.empty())
        Debug::LogWarning("WARNING: There is no canvas for this minimap");
    else if (handlers.size() > 1)
        Debug::LogWarning("WARNING: Only one minimap allowed at the same time");
    else
        singleton = handlers.front();
    return singleton.get();
}

void MiniMapHandler::Awake() {
    mapRect = GetComponent<RectTransform>();
    miniMapBase = GetComponentInChildren<::MinimapBase>(true);
    if (!miniMapBase) {
        Debug::LogWarning("WARNING: miniMapBase missing");
        return;
    }
    indicatorsHandler = GetComponentInChildren<::IndicatorsHandler>(true);
    if (!indicatorsHandler) {
        Debug::LogWarning("WARNING: indicatorsHandler missing");
        return;
    }
    actualRadious = miniMapBase->GetMapRadius();
}

void MiniMapHandler::Update() {
    // While the delay runs, the early return holds back the map's rotation as well as the
    // indicators.
    if (timeBeforeShowIndicatorsFirstTime > 0.0f) {
        timeBeforeShowIndicatorsFirstTime -= Time::deltaTime();
        return;
    }
    // Works on a copy, because an indicator that is removed during its refresh changes
    // indicatorList and would invalidate the loop.
    std::vector<Ref<::MiniMapIndicator>> indicators = indicatorList;
    for (Ref<::MiniMapIndicator>& indicator : indicators)
        if (indicator) indicator->UpdateIndicator();
    if (playerTransform)
        transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, playerTransform->eulerAngles().y));
}

void MiniMapHandler::RemoveIndicator(::MiniMapIndicator* i) {
    // Sweeps out references that have become empty along with the requested indicator.
    std::erase_if(indicatorList, [i](const Ref<::MiniMapIndicator>& r) { return r.get() == i || !r; });
}

::MinimapBase* MiniMapHandler::GetMiniMapBase() const {
    return miniMapBase.get();
}

::IndicatorsHandler* MiniMapHandler::IndicatorsHandler() const {
    return indicatorsHandler.get();
}

float MiniMapHandler::DistanceToPlayer(const Vector3& other) const {
    if (!playerTransform) return 0.0f;
    const Vector3 centre = playerTransform->position();
    return std::hypot(other.x - centre.x, other.z - centre.z);
}

void MiniMapHandler::UpdateIndicator(::MiniMapIndicator& indicator) {
    ::Camera* camera = WeAreTheMainCamera::RealCamera();
    if (!camera) return;
    // Taken anew on each call, so the map follows a change of main camera.
    playerTransform = camera->transform();
    if (!indicator.isActive) {
        if (indicator.IsIndicatorVisible()) indicator.HideIndicator("inactive");
        return;
    }
    const Vector3 position = indicator.GetIndicatorPosition();
    float d = DistanceToPlayer(position);
    if (d > distanceFromPlayer) {
        if (hideIfIsBeyondRadious || d > maximunDistanceFromPlayer) {
            if (indicator.IsIndicatorVisible()) indicator.HideIndicator("beyond");
            return;
        }
        // Between the edge and the maximum: pinned on a ring just outside the map.
        d = maximunDistanceFromPlayer;
    }
    if (!indicator.IsIndicatorVisible()) indicator.ShowIndicator();
    const Vector3 centre = playerTransform->position();
    const Vector3 direction = Vector3(position.x - centre.x, position.z - centre.z, 0.0f).normalized();
    // Half the indicator's size is held back so that it stays inside the rim at full range. With
    // radius 100 and size 20 the reach is 90: at distance 1750 of 3500 it sits 45 from the centre,
    // and one pinned at 4000 sits at about 103.
    indicator.SetIndicatorLocalPosition(direction * (d / distanceFromPlayer) *
                                        (actualRadious - 0.5f * indicator.indicatorSize));
}
