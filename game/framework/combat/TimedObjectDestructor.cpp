#include "game/framework/combat/TimedObjectDestructor.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(TimedObjectDestructor, Behaviour) {
    FIELDS(m_TimeOut, m_DetachChildren);
}
