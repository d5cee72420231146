#pragma once

#include "engine/math/Vector3.h"

class MiniMap;
class RectTransform;

// Lookup of the scene's minimap and viewport-to-map placement.
class MiniMapUtils {
  public:
    // The id-th minimap of the scene (creation order), or null when there are fewer.
    static MiniMap* GetMiniMap(int id = 0);
    // A viewport point (0..1 in x and y) as an anchored position under `maxAnchor`, centred on it.
    static Vector3 CalculateMiniMapPosition(const Vector3& viewPoint, const RectTransform* maxAnchor);
};
