/*
 * Computes a swaying camera position by sampling one curve at two phases, one for x and one for y.
 * Setup must come first, since it stores the camera's rest position, the interval and the cycle
 * length that DoHeadBob uses.
 */
#include "game/framework/combat/ZORCurveControlled.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

REGISTER_STRUCT(ZORCurveControlled) {
    FIELDS(HorizontalBobRange, VerticalBobRange, Bobcurve, VerticaltoHorizontalRatio, m_CyclePositionX,
           m_CyclePositionY, m_BobBaseInterval, m_OriginalCameraPosition, m_Time);
}

void ZORCurveControlled::Setup(::Camera* camera, float bobBaseInterval) {
    m_BobBaseInterval = bobBaseInterval;
    m_OriginalCameraPosition = camera->transform()->localPosition();
    // The cycle lasts until the last key, 2 for the default curve; an empty curve gives 0, which
    // turns wrapping off.
    m_Time = Bobcurve.length() > 0 ? Bobcurve.keys().back().time : 0.0f;
}

Vector3 ZORCurveControlled::DoHeadBob(float speed) {
    const float xPos = m_OriginalCameraPosition.x + Bobcurve.Evaluate(m_CyclePositionX) * HorizontalBobRange;
    const float yPos = m_OriginalCameraPosition.y + Bobcurve.Evaluate(m_CyclePositionY) * VerticalBobRange;
    // Without an interval the bob would advance without bound; it then holds still.
    if (m_BobBaseInterval > 0.0f) {
        const float advance = Time::deltaTime() * speed / m_BobBaseInterval;
        m_CyclePositionX += advance;
        m_CyclePositionY += advance * VerticaltoHorizontalRatio;
    }
    // Subtracting the length keeps the overshoot: 2.03 becomes 0.03, so the sway has no jump.
    if (m_Time > 0.0f) {
        if (m_CyclePositionX > m_Time) m_CyclePositionX -= m_Time;
        if (m_CyclePositionY > m_Time) m_CyclePositionY -= m_Time;
    }
    return Vector3(xPos, yPos, 0.0f);
}
