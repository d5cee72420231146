/*
 * Turns a flare toward the camera and resizes it by distance, while a timed routine switches its
 * renderer by line of sight. Start must run first: it stores the initial scale that later sizes
 * are computed from and settles which growth rule applies.
 */
#include "game/player/SimpleFlare.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

REGISTER_ENUM(SimpleFlare::FlareType, "Negative", "Positive");
REGISTER_ENUM(SimpleFlare::Axis, "X", "Y", "XY");

REGISTER_COMPONENT(SimpleFlare, Behaviour) {
    FIELDS(flareType, axis, multiplier, distance, updateInterval, Raycast, canCompute, canFade, Dist, cam,
           target, temp, positive, renderM);
    METHODS(RayCast);
}

namespace {
constexpr float kDistanceUnit = 100.0f;
}  // namespace

void SimpleFlare::Start() {
    renderM = GetComponent<MeshRenderer>();
    if (Raycast) StartRoutine(RayCast());
    if (!target) target = gameObject();
    temp = target->transform()->localScale();
    if (!cam)
        if (Camera* main = Camera::main()) cam = main->transform();
    positive = flareType == FlareType::Positive;
}

Vector3 SimpleFlare::ScaleAt(float dist) const {
    // At distance 50 with multiplier 3, grown is 1.5: a negative flare of base 1 becomes 2.5, a
    // positive one of base 2 becomes 3. Working from temp and not from the current scale keeps the
    // growth from compounding.
    const float grown = positive ? multiplier * (dist / kDistanceUnit) : dist / kDistanceUnit * multiplier;
    Vector3 s = temp;
    auto grow = [&](float base) { return positive ? base * grown : base + grown; };
    if (axis == Axis::X || axis == Axis::XY) s.x = grow(temp.x);
    if (axis == Axis::Y || axis == Axis::XY) s.y = grow(temp.y);
    return s;
}

void SimpleFlare::Update() {
    if (!cam || !target) return;
    Transform* t = target->transform();
    Dist = Vector3::Distance(t->position(), cam->position());
    canFade = Dist <= distance;
    if (canCompute) t->LookAt(cam->position());
    // Beyond the limit the scale stays as last set.
    if (canFade) t->SetLocalScale(ScaleAt(Dist));
}

Routine SimpleFlare::RayCast() {
    for (;;) {
        co_await WaitForSeconds(updateInterval);
        if (cam && renderM) renderM->SetEnabled(!Physics::Linecast(transform()->position(), cam->position()));
    }
}
