#include "game/framework/combat/TimedObjectDestructor.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(TimedObjectDestructor, Behaviour) {
    type.Field("m_TimeOut", &TimedObjectDestructor::m_TimeOut)
        .Field("m_DetachChildren", &TimedObjectDestructor::m_DetachChildren);
}
