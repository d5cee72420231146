/*
 * Chooses which renderers of a group are visible from the share of the screen height the group
 * covers. Enabled groups sit in a registry that SelectAll walks, handing each active one the same
 * camera; Select turns the biased height into a level, and Apply hides or shows the renderers.
 * Level -1 shows them all, while lodCount() shows none.
 */
#include "engine/render/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Registry.h"
#include "engine/services/RunState.h"

namespace {
const RunSlot<Registry<LODGroup>> runRegistry;

Registry<LODGroup>& Groups() {
    return *runRegistry;
}
}  // namespace

std::vector<LODGroup*> LODGroup::allGroups() {
    return Groups().Items();
}
void LODGroup::OnEnable() {
    Groups().Add(this);
}

void LODGroup::OnDisable() {
    Groups().Remove(this);
    // Shows the renderers again, since a group out of the registry is no longer reached by
    // SelectAll.
    Apply(-1);
}

void LODGroup::RecalculateBounds() {
    Bounds b;
    bool any = false;
    for (const LOD& lod : lods)
        for (const Ref<Renderer>& r : lod.renderers)
            if (Renderer* rr = r.get()) {
                // The first renderer's box replaces the default one, which would otherwise stretch
                // the result towards it.
                if (!any)
                    b = rr->bounds();
                else
                    b.Encapsulate(rr->bounds());
                any = true;
            }
    if (!any) return;
    Vector3 s = b.size();
    size = std::max({s.x, s.y, s.z});
    localReferencePoint = transform()->InverseTransformPoint(b.center());
}

float LODGroup::RelativeHeight(const Camera& camera) const {
    Vector3 scale = transform()->lossyScale();
    float worldSize = size * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // orthographicSize is half the view's height: a world size of 2 with a size of 5 gives 2 / 10
    // = 0.2.
    if (camera.orthographic) return worldSize / (2.0f * std::max(camera.orthographicSize, 1e-4f));
    Vector3 centre = transform()->TransformPoint(localReferencePoint);
    float distance = Vector3::Distance(centre, camera.transform()->position());
    // This is the tangent of the half angle, and the clamp keeps it positive and finite. At 90
    // degrees it is 1, so a size of 2 at distance 4 gives 2 / (2 * 4 * 1) = 0.25.
    float halfFov = std::tan(std::clamp(camera.fieldOfView, 1e-3f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    if (distance < 1e-4f) return Mathf::Infinity;
    return worldSize / (2.0f * distance * halfFov);
}

void LODGroup::Select(const Camera* camera) {
    // Stays 0, the first level, when nothing is forced and there is no camera.
    int level = 0;
    if (!enabled) {
        level = -1;
    } else if (forced_ >= 0) {
        // A forced index past the end becomes lodCount(), which culls the group.
        level = std::min(forced_, lodCount());
    } else if (camera) {
        float h = RelativeHeight(*camera) * QualitySettings::lodBias();
        level = lodCount();
        // The first match wins, so levels must run from the largest transition height to the
        // smallest.
        for (int i = 0; i < lodCount(); ++i)
            if (h >= lods[i].screenRelativeTransitionHeight) {
                level = i;
                break;
            }
    }
    Apply(level);
}

void LODGroup::SelectAll() {
    Camera* camera = Camera::main();
    if (!camera) {
        std::vector<Camera*> all = Camera::allCameras();
        if (!all.empty()) camera = all.front();
    }
    for (LODGroup* g : allGroups())
        if (g->gameObject()->activeInHierarchy()) g->Select(camera);
}

void LODGroup::Apply(int level) {
    current_ = level;
    // Renderers named in several levels stay shown when any shown level has them.
    for (int i = 0; i < lodCount(); ++i)
        for (const Ref<Renderer>& r : lods[i].renderers)
            if (Renderer* rr = r.get()) rr->SetLodHidden(true);
    for (int i = 0; i < lodCount(); ++i)
        if (level < 0 || i == level)
            for (const Ref<Renderer>& r : lods[i].renderers)
                if (Renderer* rr = r.get()) rr->SetLodHidden(false);
}

REGISTER_STRUCT(LOD) {
    FIELDS(screenRelativeTransitionHeight, fadeTransitionWidth, renderers);
}
REGISTER_COMPONENT(LODGroup, Component) {
    FIELDS(lods, size, localReferencePoint, animateCrossFading, enabled);
    METHODS(ForceLOD, RecalculateBounds);
}
