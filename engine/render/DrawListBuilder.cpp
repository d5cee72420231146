#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Flare.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextMesh.h"

namespace {

constexpr int kMaxLights = 8;
// Lights beyond the quality's pixel lights still light per pixel, up to a few more.
constexpr int kExtraLights = 4;
constexpr int kTransparentQueue = 2500;
// Cameras clearing to a skybox with none set show this sky.
const Color kDefaultSky(0.47f, 0.57f, 0.70f, 1.0f);

bool InLayerMask(int mask, const GameObject& go) {
    return (mask & (1 << (go.layer() & 31))) != 0;
}

bool Drawable(Renderer& r, int cullingMask) {
    if (!r.isActiveAndEnabled() || r.lodHidden()) return false;
    return InLayerMask(cullingMask, *r.gameObject());
}

// True unless the box lies wholly behind one of the (inward-facing) planes.
bool Inside(const Plane planes[6], const Bounds& b) {
    Vector3 c = b.center(), e = b.extents();
    for (int i = 0; i < 6; ++i) {
        const Vector3& n = planes[i].normal();
        float r = e.x * std::fabs(n.x) + e.y * std::fabs(n.y) + e.z * std::fabs(n.z);
        if (planes[i].GetDistanceToPoint(c) < -r) return false;
    }
    return true;
}

// Opaque items by queue, then shader and material to save state changes;
// transparent ones by queue, then far to near so blending layers correctly.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    bool ta = a.queue >= kTransparentQueue, tb = b.queue >= kTransparentQueue;
    if (a.queue != b.queue && (ta || tb)) return a.queue < b.queue;
    if (ta) return a.distance > b.distance;
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.shader != b.shader) return a.shader < b.shader;
    return a.material < b.material;
}

Color Background(const Camera& camera) {
    if (camera.clearFlags != CameraClearFlags::Skybox) return camera.backgroundColor;
    Material* sky = RenderSettings::skybox();
    if (!sky) return kDefaultSky;
    return sky->HasProperty("_SkyTint") ? sky->GetColor("_SkyTint") : sky->GetColor("_Tint");
}

DrawEnvironment Environment() {
    DrawEnvironment env;
    Color a = RenderSettings::ambientLight();
    float ai = RenderSettings::ambientIntensity();
    env.ambient = Color(a.r * ai, a.g * ai, a.b * ai, 1.0f);
    env.fogColor = RenderSettings::fogColor();
    float mode =
        RenderSettings::fog() ? static_cast<float>(static_cast<int>(RenderSettings::fogMode())) : 0.0f;
    env.fogParams = Vector4(mode, RenderSettings::fogDensity(), RenderSettings::fogStartDistance(),
                            RenderSettings::fogEndDistance());
    env.time = Time::time();
    return env;
}

DrawLight Packed(const Light& l) {
    Vector3 p = l.transform()->position(), d = l.transform()->forward();
    DrawLight out;
    out.source = &l;
    out.position = Vector4(p.x, p.y, p.z, static_cast<float>(static_cast<int>(l.type)));
    out.direction = Vector4(d.x, d.y, d.z, std::max(l.range, 1e-3f));
    out.color = Vector4(l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity,
                        std::cos(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad));
    return out;
}

std::vector<DrawLight> PickLights(const Vector3& eye) {
    std::vector<Light*> lights = Light::allLights();
    std::stable_sort(lights.begin(), lights.end(), [&](Light* a, Light* b) {
        bool da = a->type == LightType::Directional, db = b->type == LightType::Directional;
        if (da != db) return da;
        return Vector3::Distance(a->transform()->position(), eye) <
               Vector3::Distance(b->transform()->position(), eye);
    });
    size_t budget = std::min(kMaxLights, std::max(QualitySettings::pixelLightCount(), 1) + kExtraLights);
    std::vector<DrawLight> out;
    for (Light* l : lights) {
        if (out.size() >= budget) break;
        if (l->type == LightType::Area || !(l->intensity > 0.0f)) continue;
        out.push_back(Packed(*l));
    }
    return out;
}

}  // namespace

std::vector<Camera*> DrawListBuilder::CamerasInDrawOrder() {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

DrawList DrawListBuilder::Build(Camera& camera) {
    DrawList list;
    list.camera = &camera;
    list.view = camera.worldToCameraMatrix();
    list.projection = camera.projectionMatrix();
    list.eye = camera.transform()->position();
    list.clearFlags = camera.clearFlags;
    list.background = Background(camera);
    list.environment = Environment();
    list.lights = PickLights(list.eye);
    Plane planes[6];
    camera.CalculateFrustumPlanes(planes);
    AddRenderers(list, planes);
    AddQueued(list);
    AddTerrains(list, planes);
    AddParticles(list);
    AddTextMeshes(list);
    AddFlares(list, planes);
    std::stable_sort(list.items.begin(), list.items.end(), DrawsBefore);
    return list;
}

void DrawListBuilder::Queue(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer) {
    if (mesh) queued_.push_back({mesh, matrix, material, layer});
}

Material* DrawListBuilder::DefaultMaterial(const char* shaderName) {
    if (Material* m = defaultMaterials_[shaderName].get()) return m;
    Material* m = world_.CreateAsset<Material>(Shader::Find(shaderName));
    m->SetName(std::string("Default ") + shaderName);
    defaultMaterials_[shaderName] = m;
    return m;
}

void DrawListBuilder::Add(DrawList& list, Mesh* mesh, const Matrix4x4& model, Material* material,
                          const Color& tint, const Vector3& centre, const Object* source) {
    if (!material || !material->shader()) material = Material::placeholder();
    Shader* shader = material->shader();
    if (!shader) return;
    list.items.push_back({mesh, model, material, shader, material->renderQueue(),
                          Vector3::Distance(centre, list.eye), tint, source});
}

void DrawListBuilder::AddRenderers(DrawList& list, const Plane planes[6]) {
    int mask = list.camera->cullingMask;
    for (Renderer* r : Renderer::allRenderers()) {
        if (!Drawable(*r, mask)) continue;
        Mesh* mesh = r->renderMesh();
        if (!mesh || mesh->triangles().empty()) continue;
        Bounds b = r->bounds();
        if (!Inside(planes, b)) continue;
        list.visibleRenderers.push_back(r->GetInstanceID());
        Matrix4x4 model = r->renderMatrix();
        if (r->sharedMaterials.empty()) {
            const char* fallback = r->defaultShaderName();
            Add(list, mesh, model, fallback ? DefaultMaterial(fallback) : nullptr, Color::white, b.center(),
                r);
        }
        for (auto& m : r->sharedMaterials) Add(list, mesh, model, m.get(), Color::white, b.center(), r);
    }
}

void DrawListBuilder::AddQueued(DrawList& list) {
    int mask = list.camera->cullingMask;
    for (auto& q : queued_)
        if (Mesh* mesh = q.mesh.get())
            if (mask & (1 << (q.layer & 31)))
                Add(list, mesh, q.matrix, q.material.get(), Color::white, q.matrix.MultiplyPoint3x4({}),
                    nullptr);
}

void DrawListBuilder::AddTerrains(DrawList& list, const Plane planes[6]) {
    for (Terrain* t : Terrain::activeTerrains()) {
        TerrainData* data = t->terrainData.get();
        if (!data || !InLayerMask(list.camera->cullingMask, *t->gameObject())) continue;
        Mesh* mesh = terrainMeshes_.MeshFor(*t, *data);
        Vector3 origin = t->transform()->position();
        Vector3 centre = origin + data->size() * 0.5f;
        if (!Inside(planes, Bounds(centre, data->size()))) continue;
        Material* mat = t->materialTemplate ? t->materialTemplate.get() : DefaultMaterial("Hidden/Terrain");
        Add(list, mesh, Matrix4x4::Translate(origin), mat, Color::white, centre, t);
    }
}

void DrawListBuilder::AddParticles(DrawList& list) {
    Transform* view = list.camera->transform();
    Vector3 right = view->right(), up = view->up();
    for (ParticleSystem* ps : ParticleSystem::allSystems()) {
        if (!ps->gameObject()->activeInHierarchy() || ps->particleCount() == 0) continue;
        if (!InLayerMask(list.camera->cullingMask, *ps->gameObject())) continue;
        Mesh* mesh = ps->BuildMesh(right, up);
        Material* mat = ps->material ? ps->material.get() : DefaultMaterial("Particles/Alpha Blended");
        Add(list, mesh, Matrix4x4::identity, mat, Color::white, ps->transform()->position(), ps);
    }
}

void DrawListBuilder::AddTextMeshes(DrawList& list) {
    for (TextMesh* t : TextMesh::allTextMeshes()) {
        if (!t->gameObject()->activeInHierarchy() || t->text.empty()) continue;
        if (!InLayerMask(list.camera->cullingMask, *t->gameObject())) continue;
        Mesh* mesh = t->BuildMesh();
        if (mesh->triangles().empty()) continue;
        Add(list, mesh, t->transform()->localToWorldMatrix(), DefaultMaterial("Hidden/TextMesh"), t->color,
            t->transform()->position(), t);
    }
}

void DrawListBuilder::AddFlares(DrawList& list, const Plane planes[6]) {
    Quaternion facing = list.camera->transform()->rotation();
    for (LensFlare* f : LensFlare::allFlares()) {
        if (!f->isActiveAndEnabled()) continue;
        Vector3 p = f->transform()->position();
        if (!Inside(planes, Bounds(p, Vector3::one))) continue;
        float size = f->brightness * (f->flare ? f->flare->size : 1.0f) * RenderSettings::flareStrength();
        Matrix4x4 model = Matrix4x4::TRS(p, facing, Vector3(size, size, size));
        Add(list, Mesh::Primitive(PrimitiveType::Quad), model, DefaultMaterial("Particles/Additive"),
            f->color, p, f);
    }
}
