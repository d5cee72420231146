#include "game/framework/combat/ZORLerpControlled.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ZORLerpControlled) {
    FIELDS(BobDuration, BobAmount, m_Offset);
}
