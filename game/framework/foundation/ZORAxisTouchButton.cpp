#include "game/framework/foundation/ZORAxisTouchButton.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZORAxisTouchButton, Behaviour) {
    type.Field("axisName", &ZORAxisTouchButton::axisName)
        .Field("axisValue", &ZORAxisTouchButton::axisValue)
        .Field("responseSpeed", &ZORAxisTouchButton::responseSpeed)
        .Field("returnToCentreSpeed", &ZORAxisTouchButton::returnToCentreSpeed)
        .Field("m_PairedWith", &ZORAxisTouchButton::m_PairedWith);
}
