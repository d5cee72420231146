/*
 * Finds a minimap by its index among the active maps and turns viewport points into offsets from a
 * rectangle's centre.
 */
#include "game/player/MiniMapUtils.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/player/MiniMap.h"

MiniMap* MiniMapUtils::GetMiniMap(int id) {
    std::vector<MiniMap*> maps = MiniMap::ActiveMaps();
    return id >= 0 && id < static_cast<int>(maps.size()) ? maps[id] : nullptr;
}

Vector3 MiniMapUtils::CalculateMiniMapPosition(const Vector3& viewPoint, const RectTransform* maxAnchor) {
    if (!maxAnchor) return Vector3::zero;
    const Rect area = maxAnchor->rect();
    const Vector2 size(area.width, area.height);
    // With a width of 200, an x of 0.75 gives 150 - 100 = 50.
    return Vector3(viewPoint.x * size.x - size.x * 0.5f, viewPoint.y * size.y - size.y * 0.5f, 0.0f);
}
