/*
 * Times the life of a pooled bullet mark. InitializeDecal makes the mark opaque and sets the
 * clock; Update then fades it and finally hands its parent object back to the pool. Awake must
 * have found the renderer and the parent before that.
 */
#include "game/weapons/FadeOutDecals.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "game/npc/KelObjectPool.h"

REGISTER_COMPONENT(FadeOutDecals, Behaviour) {
    FIELDS(markDuration, startTime, RendererComponent, tempColor, myTransform, parentObj, parentObjTransform);
    METHODS(InitializeDecal);
}

void FadeOutDecals::Awake() {
    myTransform = transform();
    RendererComponent = GetComponent<Renderer>();
    if (Transform* parent = transform()->parent()) {
        parentObjTransform = parent;
        parentObj = parent->gameObject();
    }
}

void FadeOutDecals::InitializeDecal() {
    // Despite its name this is when the fade begins: placed at 30 s with a duration of 10, it
    // holds 40.
    startTime = Time::time() + static_cast<float>(markDuration);
    // Set ahead of the material check, so that a mark without a material is still returned on
    // time.
    placed_ = true;
    Material* material = RendererComponent ? RendererComponent->material() : nullptr;
    if (!material) return;
    tempColor = material->color();
    tempColor.a = 1.0f;
    material->SetColor(tempColor);
}

void FadeOutDecals::Update() {
    if (!placed_) return;
    const float now = Time::time();
    if (now > startTime && tempColor.a > 0.0f) {
        // Takes one second from 1 to 0; the clamp ends exactly at 0, which also stops further
        // colour writes.
        tempColor.a = std::max(tempColor.a - Time::deltaTime(), 0.0f);
        if (Material* material = RendererComponent ? RendererComponent->material() : nullptr)
            material->SetColor(tempColor);
    }
    // startTime already contains one duration, so this waits for the second: with startTime 40 and
    // duration 10 the mark goes back after 50 s.
    if (now - static_cast<float>(markDuration) <= startTime) return;
    // Cleared so that the return happens once per placement; the next InitializeDecal sets it
    // again.
    placed_ = false;
    // The pooled object is the parent; it goes back under the pool object, inactive.
    if (parentObjTransform && KelObjectPool::instance)
        parentObjTransform->SetParent(KelObjectPool::instance->transform(), true);
    if (parentObj) parentObj->SetActive(false);
}
