/*
 * Common behaviour of drawable components: they are listed in a per-run registry while enabled,
 * and they compute world bounds and pass visibility changes on to their object. Materials live in
 * two parallel lists, the shared ones used for drawing and the renderer's own. A slot counts as
 * owned only while both lists hold the same material, which decides whether material() and
 * materials() must copy.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Registry.h"
#include "engine/services/RunState.h"

namespace {
const RunSlot<Registry<Renderer>> runRegistry;

Registry<Renderer>& Renderers() {
    return *runRegistry;
}
}  // namespace

std::vector<Renderer*> Renderer::allRenderers() {
    return Renderers().Items();
}

void Renderer::OnEnable() {
    Renderers().Add(this);
}

void Renderer::OnDisable() {
    Renderers().Remove(this);
    // A disabled renderer leaves the registry, so a visible one sends its invisible callbacks
    // here.
    SetVisible(false);
}

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials[0] = material;
}

Material* Renderer::material() {
    Material* shared = sharedMaterial();
    // If SetSharedMaterial has since put another material in the slot, the match fails and a new
    // copy is made from that one.
    if (!ownMaterials_.empty() && ownMaterials_[0] && ownMaterials_[0].get() == shared) return shared;
    Material* copy = World::current().CreateAsset<Material>(shared);
    copy->SetName((shared ? shared->name() : std::string("Default")) + " (Instance)");
    SetSharedMaterial(copy);
    if (ownMaterials_.empty()) ownMaterials_.emplace_back();
    ownMaterials_[0] = copy;
    return copy;
}

// Records the given material as owned, so a later material() returns it instead of copying. After
// null, material() creates a "Default (Instance)".
void Renderer::SetMaterial(Material* material) {
    SetSharedMaterial(material);
    if (ownMaterials_.empty()) ownMaterials_.emplace_back();
    ownMaterials_[0] = material;
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    // Added slots are empty and so count as not owned, which makes the loop copy them.
    ownMaterials_.resize(sharedMaterials.size());
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        Material* shared = sharedMaterials[i].get();
        if (!ownMaterials_[i] || ownMaterials_[i].get() != shared) {
            Material* copy = World::current().CreateAsset<Material>(shared);
            copy->SetName((shared ? shared->name() : std::string("Default")) + " (Instance)");
            sharedMaterials[i] = copy;
            ownMaterials_[i] = copy;
        }
        out.push_back(sharedMaterials[i].get());
    }
    return out;
}

void Renderer::SetMaterials(const std::vector<Material*>& list) {
    sharedMaterials.assign(list.begin(), list.end());
    ownMaterials_.assign(list.begin(), list.end());
}

Matrix4x4 Renderer::renderMatrix() const {
    return transform()->localToWorldMatrix();
}

Bounds Renderer::bounds() const {
    Mesh* mesh = renderMesh();
    // Without a mesh the result is a zero-size box at the object's position.
    if (!mesh) return Bounds(transform()->position(), Vector3::zero);
    const Bounds& local = mesh->bounds();
    Matrix4x4 m = renderMatrix();
    // The box around the eight transformed corners.
    Vector3 c = m.MultiplyPoint3x4(local.center());
    Vector3 e = local.extents();
    // Transforms each half-extent as a direction, then sums absolute parts per world axis.
    // Half-extents (2, 1, 1) turned 45 degrees about z give 1.41 + 0.71 = 2.12 in both x and y.
    Vector3 ax = m.MultiplyVector({e.x, 0, 0}), ay = m.MultiplyVector({0, e.y, 0}),
            az = m.MultiplyVector({0, 0, e.z});
    Vector3 ext(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
    return Bounds(c, ext * 2.0f);
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_) return;
    // Set before the callbacks, so a callback that calls SetVisible with the same value returns at
    // once.
    visible_ = visible;
    GameObject* go = gameObject();
    if (!go) return;
    // Iterates a copy because a callback may add or remove components, which could invalidate
    // iterators into the live list. The check in the loop skips components destroyed along the
    // way.
    std::vector<Ref<Component>> targets(go->components().begin(), go->components().end());
    for (auto& c : targets)
        if (c) visible ? c->OnBecameVisible() : c->OnBecameInvisible();
}

REGISTER_ENUM(ShadowCastingMode, "Off", "On", "TwoSided", "ShadowsOnly");
REGISTER_COMPONENT(Renderer, Behaviour) {
    FIELDS(sharedMaterials);
    // Registers the same member under a second name, so "materials" and "sharedMaterials" both
    // reach it.
    type.Field("materials", &Self::sharedMaterials);
    FIELDS(shadowCastingMode, receiveShadows, sortingOrder, isStatic);
}
