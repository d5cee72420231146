/*
 * Awake schedules DestroyNow by name, so the name passed to Invoke has to match the one registered
 * in METHODS.
 */
#include "game/framework/combat/TimedObjectDestructor.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(TimedObjectDestructor, Behaviour) {
    FIELDS(m_TimeOut, m_DetachChildren);
    METHODS(DestroyNow);
}

void TimedObjectDestructor::Awake() {
    Invoke("DestroyNow", m_TimeOut);
}

void TimedObjectDestructor::DestroyNow() {
    if (m_DetachChildren) {
        // Works on a copy, because detaching a child changes the parent's own list.
        const std::vector<Transform*> children = transform()->children();
        for (Transform* child : children) child->SetParent(nullptr, true);
    }
    Object::Destroy(gameObject());
}
