/*
 * Moves a stick image with the pointer and turns its offset from rest into a two-axis deflection.
 * Enabling records the rest position in world space, each drag places the stick relative to it,
 * and the input is then recomputed from where the stick really stands. Ending the drag restores
 * the local position first and reads the world position from it, which brings the input back to
 * zero.
 */
#include "game/framework/foundation/ZORNewJoystick.h"

#include <cmath>
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

REGISTER_COMPONENT(ZORNewJoystick, Behaviour) {
    FIELDS(touchZone, hideJoystick, JoystickInput, startPos, joystickImage, originalPosition, firstTime);
}

namespace {
// The offset along one axis in whole pixels, held inside ±zone.
float ClampedOffset(float offset, float zone) {
    // Flooring the limit keeps the result whole: a zone of 50.5 allows −50 … 50. Truncation goes
    // toward zero, so 12.9 gives 12 and −12.9 gives −12.
    const float limit = std::floor(zone);
    return Mathf::Clamp(std::trunc(offset), -limit, limit);
}

// Deflection over half the zone; a zone of no size deflects nothing.
float Deflection(float offset, float zone) {
    // Half the zone counts as 1, so a full offset reads 2: with zone 200, offset 100 gives 1 and
    // 200 gives 2.
    return zone != 0.0f ? offset / (zone / 2.0f) : 0.0f;
}
}  // namespace

void ZORNewJoystick::Awake() {
    Singleton = this;
    originalPosition = transform()->localPosition();
}

void ZORNewJoystick::Update() {
    Singleton = this;
    // The first update replaces the position taken in Awake, so a placement made in between
    // becomes the rest position.
    if (firstTime) {
        originalPosition = transform()->localPosition();
        firstTime = false;
    }
}

void ZORNewJoystick::OnEnable() {
    startPos = transform()->position();
    if (auto* image = GetComponent<::Image>()) joystickImage = image;
    if (joystickImage && hideJoystick) joystickImage->CrossFadeAlpha(0.0f, 0.0f, true);
}

void ZORNewJoystick::OnDrag(const PointerEventData& eventData) {
    const float dx = ClampedOffset(eventData.position.x - startPos.x, touchZone.x);
    const float dy = ClampedOffset(eventData.position.y - startPos.y, touchZone.y);
    // Placed from the fixed start, not from the current position, so repeated drag events do not
    // add up.
    transform()->SetPosition(startPos + Vector3(dx, dy, 0.0f));
    UpdateJoystickInput();
}

void ZORNewJoystick::OnEndDrag(const PointerEventData& /*eventData*/) {
    transform()->SetLocalPosition(originalPosition);
    // Must follow the line above: the start is read back from the restored stick, which makes both
    // offsets zero.
    startPos = transform()->position();
    UpdateJoystickInput();
}

void ZORNewJoystick::UpdateJoystickInput() {
    const Vector3 position = transform()->position();
    JoystickInput = Vector2(Deflection(position.x - startPos.x, touchZone.x),
                            Deflection(position.y - startPos.y, touchZone.y));
}
