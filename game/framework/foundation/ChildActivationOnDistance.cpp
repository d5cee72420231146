/*
 * Awake records the direct children, and each Update switches one batch of them on or off by
 * distance to the real camera, spreading the cost over frames. Without a camera nothing changes
 * and the batch waits.
 */
#include "game/framework/foundation/ChildActivationOnDistance.h"

#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_COMPONENT(ChildActivationOnDistance, Behaviour) {
    FIELDS(workingDistanceForChilds, childList, jumpIndex, jump);
}

void ChildActivationOnDistance::Awake() {
    childList.clear();
    for (Transform* child : transform()->children()) childList.emplace_back(child->gameObject());
}

void ChildActivationOnDistance::Update() {
    ::Camera* reference = WeAreTheMainCamera::RealCamera();
    if (!reference) return;
    const Vector3 cameraPosition = reference->transform()->position();
    // A batch of no children would never reach the end of the list.
    const int batch = std::max(jump, 1);
    const int count = static_cast<int>(childList.size());
    const int end = std::min((jumpIndex + 1) * batch, count);
    for (int i = jumpIndex * batch; i < end; ++i) {
        GameObject* child = childList[static_cast<size_t>(i)].get();
        // A child that is gone keeps its slot, so the batch boundaries don't shift.
        if (!child) continue;
        child->SetActive(Vector3::Distance(child->transform()->position(), cameraPosition) <=
                         workingDistanceForChilds);
    }
    // With 45 children and batches of 20, index 2 covers 40 to 44; then 3 * 20 >= 45 wraps to 0.
    jumpIndex = (jumpIndex + 1) * batch >= count ? 0 : jumpIndex + 1;
}
