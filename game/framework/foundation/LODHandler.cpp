/*
 * Switches the scene's LOD groups between automatic selection and a forced far level, depending on
 * the main camera's height. Awake collects the groups once; Update then works out the desired
 * level and touches the groups only when it has changed.
 */
#include "game/framework/foundation/LODHandler.h"

#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_COMPONENT(LODHandler, Behaviour) {
    FIELDS(fliyingDistance, manualMode, desiredLODIndex, previousDesiredLODIndex, LODGroupList);
}

namespace {
constexpr int kFlyingLevel = 3;
constexpr int kAutomatic = -1;
}  // namespace

void LODHandler::Awake() {
    Singleton = this;
    LODGroupList.clear();
    // Groups created after this point are not in the list.
    for (auto* group : Object::FindObjectsOfType<::LODGroup>()) LODGroupList.emplace_back(group);
    ForceAll(desiredLODIndex);
}

void LODHandler::Update() {
    ::Camera* reference = WeAreTheMainCamera::RealCamera();
    if (!reference) return;
    if (!manualMode)
        desiredLODIndex = reference->transform()->position().y > fliyingDistance ? kFlyingLevel : kAutomatic;
    // The previous level starts at -2, which matches neither automatic (-1) nor a real level, so
    // the first comparison normally finds a change.
    if (desiredLODIndex == previousDesiredLODIndex) return;
    ForceAll(desiredLODIndex);
    previousDesiredLODIndex = desiredLODIndex;
}

void LODHandler::ForceAll(int level) {
    for (const Ref<::LODGroup>& group : LODGroupList) {
        if (!group) continue;
        // Level 3 on a group with two levels becomes min(3, 1) = 1. The inner max keeps a group
        // without levels at 0 rather than -1, which would mean automatic.
        group->ForceLOD(level < 0 ? kAutomatic : std::min(level, std::max(group->lodCount() - 1, 0)));
    }
}
