/*
 * Measures the minimap's radius from its own rectangle, which is looked up once and then cached.
 */
#include "game/framework/combat/MinimapBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(MinimapBase, Behaviour) {
    FIELDS(actualRect);
}

::RectTransform* MinimapBase::ActualRect() {
    if (!actualRect) actualRect = GetComponent<RectTransform>();
    return actualRect.get();
}

float MinimapBase::GetMapRadius() {
    ::RectTransform* rect = ActualRect();
    if (!rect) return 0.0f;
    // A centred 200 by 120 rectangle has its first corner at (-100, -60), which gives 60.
    const Vector3 corner = rect->GetLocalCorners()[0];
    return std::min(std::abs(corner.x), std::abs(corner.y));
}
