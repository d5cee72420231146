/*
 * Drives a prop light with one of two coroutines chosen in OnEnable, or with none for a traffic
 * prop. Flicker and Fly each run a single cycle and then start themselves again by name.
 */
#include "game/player/strobelight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

REGISTER_COMPONENT(strobelight, Behaviour) {
    FIELDS(flick, objecttraffic, helicopter, light2, down);
    METHODS(destroyobj, Flicker, Fly);
}

namespace {

constexpr float kRemoveDelay = 5.0f;
constexpr float kHoverStep = 0.1f;  // units per step
constexpr float kHoverInterval = 0.05f;
constexpr float kHoverTop = 30.0f;
constexpr float kHoverBottom = 20.0f;

void SwitchLight(GameObject* go, bool on) {
    if (!go) return;
    if (Light* light = go->GetComponent<Light>()) light->SetEnabled(on);
}

}  // namespace

void strobelight::OnEnable() {
    // helicopter is tested first, so it wins when objecttraffic is set too.
    if (helicopter)
        StartRoutine("Fly");
    else if (!objecttraffic)
        StartRoutine("Flicker");
}

void strobelight::destroyobj() {
    Object::Destroy(gameObject(), kRemoveDelay);
}

Routine strobelight::Flicker() {
    // Waits before the first switch, so both lights keep their starting state for one flick.
    co_await WaitForSeconds(flick);
    SwitchLight(light2.get(), true);
    SwitchLight(gameObject(), false);
    co_await WaitForSeconds(flick);
    SwitchLight(light2.get(), false);
    SwitchLight(gameObject(), true);
    StartRoutine("Flicker");
}

Routine strobelight::Fly() {
    // Taken before down is updated, so a turn acts one step late: at 30.1 the prop still climbs to
    // 30.2.
    const float step = down ? -kHoverStep : kHoverStep;
    const float height = transform()->localPosition().y;
    if (height > kHoverTop) down = true;
    if (height < kHoverBottom) down = false;
    co_await WaitForSeconds(kHoverInterval);
    // Drops any local x and z, so the prop hovers straight above its parent's origin.
    transform()->SetLocalPosition(Vector3(0.0f, transform()->localPosition().y + step, 0.0f));
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() +
                                     Vector3(1.5f * step, 2.0f * step, 3.0f * step));
    StartRoutine("Fly");
}
