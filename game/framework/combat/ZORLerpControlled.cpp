/*
 * Raises the offset to BobAmount and returns it to zero, one fixed update at a time.
 */
#include "game/framework/combat/ZORLerpControlled.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

REGISTER_STRUCT(ZORLerpControlled) {
    FIELDS(BobDuration, BobAmount, m_Offset);
}

Routine ZORLerpControlled::DoBobCycle() {
    float t = 0.0f;
    // A BobDuration of 0 skips both loops, so the division by it is not reached.
    while (t < BobDuration) {
        m_Offset = Mathf::Lerp(0.0f, BobAmount, t / BobDuration);
        t += Time::deltaTime();
        co_await WaitForFixedUpdate{};
    }
    t = 0.0f;
    while (t < BobDuration) {
        m_Offset = Mathf::Lerp(BobAmount, 0.0f, t / BobDuration);
        t += Time::deltaTime();
        co_await WaitForFixedUpdate{};
    }
    // The loop ends just short of zero, so the remainder is cleared here.
    m_Offset = 0.0f;
}
