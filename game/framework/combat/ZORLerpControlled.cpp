#include "game/framework/combat/ZORLerpControlled.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORLerpControlled) {
    type.Field("BobDuration", &ZORLerpControlled::BobDuration)
        .Field("BobAmount", &ZORLerpControlled::BobAmount)
        .Field("m_Offset", &ZORLerpControlled::m_Offset);
}
