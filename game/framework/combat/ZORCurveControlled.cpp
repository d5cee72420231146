#include "game/framework/combat/ZORCurveControlled.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORCurveControlled) {
    FIELDS(HorizontalBobRange, VerticalBobRange, Bobcurve, VerticaltoHorizontalRatio, m_CyclePositionX,
           m_CyclePositionY, m_BobBaseInterval, m_OriginalCameraPosition, m_Time);
}
