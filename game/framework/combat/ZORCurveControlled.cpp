#include "game/framework/combat/ZORCurveControlled.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORCurveControlled) {
    type.Field("HorizontalBobRange", &ZORCurveControlled::HorizontalBobRange)
        .Field("VerticalBobRange", &ZORCurveControlled::VerticalBobRange)
        .Field("Bobcurve", &ZORCurveControlled::Bobcurve)
        .Field("VerticaltoHorizontalRatio", &ZORCurveControlled::VerticaltoHorizontalRatio)
        .Field("m_CyclePositionX", &ZORCurveControlled::m_CyclePositionX)
        .Field("m_CyclePositionY", &ZORCurveControlled::m_CyclePositionY)
        .Field("m_BobBaseInterval", &ZORCurveControlled::m_BobBaseInterval)
        .Field("m_OriginalCameraPosition", &ZORCurveControlled::m_OriginalCameraPosition)
        .Field("m_Time", &ZORCurveControlled::m_Time);
}
