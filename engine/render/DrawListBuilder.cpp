/*
 * Gathers what one camera draws in a frame into a DrawList: lights, sky, fog, shadow casters and
 * sorted items. Build picks the lights first, because the cookie and the three shadow steps store
 * indices into that list, then adds renderers, static batches, queued meshes, terrains, particles,
 * text and flares, and sorts the items last. The Add steps that make visible items all end in Add,
 * which settles the material and shader and measures the distance used for sorting. Shadow casters
 * take a separate path: they are culled against the light's volume instead of the camera's, so
 * objects out of view can still throw shadows into it. Renderers in a static batch are skipped one
 * by one and drawn through their batch.
 */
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
#include "engine/render/Shader.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextMesh.h"

namespace {

// Upper limit on the lights in one list, whatever the quality settings ask for.
constexpr int kMaxLights = 8;
// Lights beyond the quality's pixel lights still light per pixel, up to a few more.
constexpr int kExtraLights = 4;
// Queues from here up count as transparent. Both the sort and the shadow caster filter use this
// value, so moving it changes drawing order and who casts shadows together.
constexpr int kTransparentQueue = 2500;
// Cameras clearing to a skybox with none set show this sky.
const Color kDefaultSky(0.47f, 0.57f, 0.70f, 1.0f);
// Casters up to this far beyond the shadow box on the sun's side still throw
// shadows into it (a tower just outside the view).
constexpr float kCasterReach = 100.0f;
// Near plane of spot and point shadow maps; SafeRange keeps their far plane at least twice as far.
constexpr float kLocalShadowNear = 0.05f;
// A sun's shadow box is never narrower than a metre, whatever the camera's clip planes.
constexpr float kMinShadowRadius = 0.5f;
// Halving or quartering a low shadow resolution stops here: a setting of 128 would give a point
// light 32, and gets 64.
constexpr int kMinLocalShadowResolution = 64;

// The layer is cut to 0..31 so that the shift stays within an int. A mask of -1 has each bit set
// and accepts any layer.
bool InLayerMask(int mask, const GameObject& go) {
    return (mask & (1 << (go.layer() & 31))) != 0;
}

// Shared by the visible and shadow passes, which pass the camera's mask and the light's mask
// respectively.
bool Drawable(Renderer& r, int cullingMask) {
    if (!r.isActiveAndEnabled() || r.lodHidden()) return false;
    return InLayerMask(cullingMask, *r.gameObject());
}

// True unless the box lies wholly behind one of the (inward-facing) planes.
bool Inside(const Plane planes[6], const Bounds& b) {
    Vector3 c = b.center(), e = b.extents();
    for (int i = 0; i < 6; ++i) {
        const Vector3& n = planes[i].normal();
        // The box's reach along the normal: a box of size 2 has extents of 1, so against a plane
        // facing straight along X it reaches 1 and is dropped once its centre is more than 1
        // behind.
        float r = e.x * std::fabs(n.x) + e.y * std::fabs(n.y) + e.z * std::fabs(n.z);
        if (planes[i].GetDistanceToPoint(c) < -r) return false;
    }
    return true;
}

// Opaque items by queue, then shader and material to save state changes;
// transparent ones by queue, then far to near so blending layers correctly.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    bool ta = a.queue >= kTransparentQueue, tb = b.queue >= kTransparentQueue;
    // Queue decides whenever either item is transparent, so past this line a transparent item is
    // being compared with one in the same queue. That makes the distance test on the next line
    // valid: in queue 3000, an item 20 away draws before one 5 away.
    if (a.queue != b.queue && (ta || tb)) return a.queue < b.queue;
    if (ta) return a.distance > b.distance;
    if (a.queue != b.queue) return a.queue < b.queue;
    // The addresses mean nothing beyond grouping: equal shaders end up side by side, then equal
    // materials within them. The order of the groups can differ from run to run.
    if (a.shader != b.shader) return a.shader < b.shader;
    return a.material < b.material;
}

// The sky's tint: "_SkyTint", else "_Tint", else white.
Color SkyTint(const Material& sky) {
    // Looks for the property before reading it, so a sky material that sets neither name gives
    // white.
    for (const char* name : {"_SkyTint", "_Tint"})
        if (sky.vectors().count(name)) return sky.GetColor(name);
    return Color::white;
}

// Used as the clear colour even when a sky is drawn, so a skybox whose shader cannot draw a sky
// still shows its tint.
Color Background(const Camera& camera) {
    if (camera.clearFlags != CameraClearFlags::Skybox) return camera.backgroundColor;
    Material* sky = RenderSettings::skybox();
    return sky ? SkyTint(*sky) : kDefaultSky;
}

// The scene's sun: the one the settings name, else the first directional light.
const Light* Sun() {
    if (Light* sun = RenderSettings::sun(); sun && sun->isActiveAndEnabled()) return sun;
    for (Light* l : Light::allLights())
        if (l->type == LightType::Directional) return l;
    return nullptr;
}

DrawSky Sky(const Camera& camera) {
    DrawSky sky;
    Material* m = RenderSettings::skybox();
    // The default DrawSky has no material, which means no sky is drawn. A material whose shader is
    // not marked as a sky shader ends here too and shows as the clear colour from Background.
    if (camera.clearFlags != CameraClearFlags::Skybox || !m || !m->shader() || !m->shader()->source().sky)
        return sky;
    sky.material = m;
    sky.shader = m->shader();
    sky.tint = SkyTint(*m);
    if (const Light* sun = Sun()) {
        // A light's forward axis is the way its light travels, so the direction towards the sun is
        // its opposite.
        sky.sunDirection = -sun->transform()->forward();
        sky.sunColor = Color(sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                             sun->color.b * sun->intensity, 1.0f);
    } else {
        // With no sun the direction keeps its default, and black stops the sky from showing
        // sunlight from there.
        sky.sunColor = Color::black;
    }
    return sky;
}

DrawEnvironment Environment() {
    DrawEnvironment env;
    Color a = RenderSettings::ambientLight();
    float ai = RenderSettings::ambientIntensity();
    env.ambient = Color(a.r * ai, a.g * ai, a.b * ai, 1.0f);
    env.fogColor = RenderSettings::fogColor();
    // Mode 0 means off, so the fog switch and the mode travel to the shaders as one number.
    float mode =
        RenderSettings::fog() ? static_cast<float>(static_cast<int>(RenderSettings::fogMode())) : 0.0f;
    env.fogParams = Vector4(mode, RenderSettings::fogDensity(), RenderSettings::fogStartDistance(),
                            RenderSettings::fogEndDistance());
    env.time = Time::time();
    return env;
}

// Point and area lights carry no cookie here, even with a texture set, because WorldToCookie has a
// mapping just for the other two types.
bool TakesCookie(const Light& l) {
    return l.cookie && (l.type == LightType::Directional || l.type == LightType::Spot);
}

Matrix4x4 WorldToCookie(const Light& l) {
    // Unit scale, so scaling the light's object does not change the size of the cookie.
    Matrix4x4 worldToLight =
        Matrix4x4::TRS(l.transform()->position(), l.transform()->rotation(), Vector3::one).inverse();
    // The projection matches the cone's angle, so the divide by w spreads the cookie across it at
    // any distance. The angle and range are clamped to keep the matrix finite.
    if (l.type == LightType::Spot)
        return Matrix4x4::Perspective(std::clamp(l.spotAngle, 1.0f, 179.0f), 1.0f, 0.01f,
                                      std::max(l.range, 0.02f)) *
               worldToLight;
    // One tile per cookieSize units: with a size of 10, a point 5 units sideways lands at 0.5 and
    // one 10 units away starts the next tile.
    float tile = 1.0f / std::max(l.cookieSize, 1e-3f);
    return Matrix4x4::Scale({tile, tile, 1.0f}) * worldToLight;
}

DrawLight Packed(const Light& l) {
    Vector3 p = l.transform()->position(), d = l.transform()->forward();
    DrawLight out;
    out.source = &l;
    out.position = Vector4(p.x, p.y, p.z, static_cast<float>(static_cast<int>(l.type)));
    out.direction = Vector4(d.x, d.y, d.z, std::max(l.range, 1e-3f));
    // Intensity is multiplied in here, so the colour can exceed 1. The cosine is of half the cone:
    // a 60 degree spot stores cos 30, about 0.866. Clamping keeps a zero or over-wide angle from
    // giving a meaningless cone.
    out.color = Vector4(l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity,
                        std::cos(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad));
    if (TakesCookie(l)) {
        out.cookie = l.cookie.get();
        out.worldToCookie = WorldToCookie(l);
    }
    return out;
}

std::vector<DrawLight> PickLights(const Vector3& eye) {
    std::vector<Light*> lights = Light::allLights();
    // Directional lights come first since they reach everything, then the rest from nearest to
    // farthest. Later steps depend on this order: LocalShadowLight takes its first match as the
    // nearest one.
    std::stable_sort(lights.begin(), lights.end(), [&](Light* a, Light* b) {
        bool da = a->type == LightType::Directional, db = b->type == LightType::Directional;
        if (da != db) return da;
        return Vector3::Distance(a->transform()->position(), eye) <
               Vector3::Distance(b->transform()->position(), eye);
    });
    // A pixel light count of 0 still gives 1 + 4 = 5 lights, 2 gives 6, and 4 or more reaches the
    // cap of 8.
    size_t budget = std::min(kMaxLights, std::max(QualitySettings::pixelLightCount(), 1) + kExtraLights);
    std::vector<DrawLight> out;
    for (Light* l : lights) {
        if (out.size() >= budget) break;
        // Skipped lights do not use up the budget. Writing the test as not greater than zero also
        // drops a NaN intensity.
        if (l->type == LightType::Area || !(l->intensity > 0.0f)) continue;
        out.push_back(Packed(*l));
    }
    return out;
}

// The first light with a cookie: one cookie per view keeps the shaders' texture units few.
int CookieLight(const std::vector<DrawLight>& lights) {
    for (size_t i = 0; i < lights.size(); ++i)
        if (lights[i].cookie) return static_cast<int>(i);
    return -1;
}

// The directional light that throws the view's shadows: the scene's sun when it
// asks for them, else the first directional light that does.
int ShadowLight(const std::vector<DrawLight>& lights) {
    const Light* sun = RenderSettings::sun();
    int first = -1;
    for (size_t i = 0; i < lights.size(); ++i) {
        const Light* l = lights[i].source;
        if (l->type != LightType::Directional || l->shadows == LightShadows::None) continue;
        if (l == sun) return static_cast<int>(i);
        if (first < 0) first = static_cast<int>(i);
    }
    return first;
}

// The nearest light of `type` that asks for shadows (lights come nearest first)
// and whose reach comes within the shadow distance of the eye.
int LocalShadowLight(const std::vector<DrawLight>& lights, LightType type, const Vector3& eye) {
    float distance = QualitySettings::shadowDistance();
    // Also true for NaN, so an unusable distance turns local shadows off.
    if (!(distance > 0.0f)) return -1;
    for (size_t i = 0; i < lights.size(); ++i) {
        const Light* l = lights[i].source;
        if (l->type != type || l->shadows == LightShadows::None) continue;
        // Measures to the near edge of the light's reach, not to the light. With a shadow distance
        // of 40, a light 55 away with range 20 still counts, since 55 - 20 = 35.
        if (Vector3::Distance(l->transform()->position(), eye) - l->range > distance) continue;
        return static_cast<int>(i);
    }
    return -1;
}

// Setting lightIndex is what switches the shadow on, as enabled() tests it. Callers do this after
// their early returns, so a view without such a light keeps the default of -1.
void SetShadowLook(DrawShadow& shadow, int lightIndex, const Light& light, int resolution) {
    shadow.lightIndex = lightIndex;
    shadow.resolution = resolution;
    // Clamping would let NaN through, so a strength that is not finite becomes full strength
    // first.
    shadow.strength =
        std::isfinite(light.shadowStrength) ? std::clamp(light.shadowStrength, 0.0f, 1.0f) : 1.0f;
    shadow.soft = light.shadows == LightShadows::Soft;
}

// Gives a far plane that is finite and at least 0.1, twice the near plane, so the shadow
// projection has some depth.
float SafeRange(const Light& light) {
    return std::isfinite(light.range) ? std::max(light.range, kLocalShadowNear * 2.0f)
                                      : kLocalShadowNear * 2.0f;
}

// The inward planes of the box `half` out from `centre` on each axis.
void BoxPlanes(const Vector3& centre, float half, Plane planes[6]) {
    const Vector3 axes[] = {Vector3::right, Vector3::up, Vector3::forward};
    for (int i = 0; i < 3; ++i) {
        // Each axis gives a pair of planes facing each other. With centre x = 10 and half = 3, one
        // sits at 7 facing +X and the other at 13 facing -X.
        planes[i * 2] = Plane(axes[i], centre - axes[i] * half);
        planes[i * 2 + 1] = Plane(-axes[i], centre + axes[i] * half);
    }
}

// The camera's view up to `distance`: its eight corners.
std::vector<Vector3> ViewCorners(const Camera& camera, float distance) {
    const Transform& t = *camera.transform();
    // Far is pushed past near, so a very short shadow distance still gives a volume with depth.
    float n = std::max(camera.nearClipPlane, 0.01f), f = std::max(distance, n + 0.01f);
    float tanV = std::tan(std::clamp(camera.fieldOfView, 1e-3f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    std::vector<Vector3> corners;
    for (float z : {n, f}) {
        // A perspective view grows with depth, while an orthographic one has the same half height
        // at both ends. With a 90 degree view tanV is 1, so at depth 10 the half height is 10.
        float h = camera.orthographic ? camera.orthographicSize : z * tanV, w = h * camera.aspect();
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                corners.push_back(t.position() + t.right() * (sx * w) + t.up() * (sy * h) + t.forward() * z);
    }
    return corners;
}

// An orthographic box along the light round the sphere that holds the view up
// to the shadow distance. The sphere keeps the box's size fixed as the camera
// turns and its centre moves in whole texels, so shadow edges do not crawl.
void FitShadowBox(DrawShadow& shadow, const Camera& camera, const Vector3& lightDir, float distance) {
    std::vector<Vector3> corners = ViewCorners(camera, distance);
    Vector3 centre = Vector3::zero;
    for (const Vector3& c : corners) centre += c;
    // The mean of the corners is a point on the view axis; the sphere round it is sized by the
    // farthest corner, so it holds the other corners too.
    centre = centre / static_cast<float>(corners.size());
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, Vector3::Distance(c, centre));
    radius = std::max(radius, kMinShadowRadius);
    // A light pointing almost straight up or down would be parallel to the usual up vector and
    // leave LookAt without a sideways axis.
    Vector3 up = std::fabs(lightDir.y) > 0.99f ? Vector3::forward : Vector3::up;
    // Rotation only, about the world origin, so the texel grid used below stays put in the world
    // while the camera moves.
    Matrix4x4 lightRotation = Matrix4x4::LookAt(Vector3::zero, lightDir, up);
    Matrix4x4 toLight = lightRotation.inverse();
    // World size of one shadow texel: radius 32 at resolution 1024 gives 64 / 1024 = 0.0625.
    float texel = 2.0f * radius / static_cast<float>(std::max(shadow.resolution, 1));
    Vector3 local = toLight.MultiplyPoint3x4(centre);
    // With that texel, a centre at 10.1 snaps to 161 * 0.0625 = 10.0625 and stays there until the
    // camera has moved far enough to reach the next step. Depth is left alone, since moving along
    // the light does not shift the texels sideways.
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    centre = lightRotation.MultiplyPoint3x4(local);
    // Backs off past the sphere to make room for outside casters. With radius 50 the eye is 150
    // from the centre, so the sphere fills depths 100 to 200, and 0 to 100 is left for casters
    // towards the sun. The far plane below, 2 * 50 + 100 = 200, ends exactly at the sphere's far
    // side; changing one of the two means changing the other.
    Vector3 eye = centre - lightDir * (radius + kCasterReach);
    shadow.view = Matrix4x4::LookAt(eye, centre, up).inverse();
    shadow.projection =
        Matrix4x4::Ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterReach);
}

// A missing material counts as opaque, so a renderer without one still casts a shadow.
bool Opaque(const Material* m) {
    return !m || m->renderQueue() < kTransparentQueue;
}

}  // namespace

// Lower depth draws first, and the stable sort leaves cameras of equal depth in the order
// allCameras gives them.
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
    // The lights must be final before the cookie and shadow steps run, as those keep positions in
    // this vector. Sorting or removing lights afterwards would point them at the wrong light.
    list.lights = PickLights(list.eye);
    list.cookieLight = CookieLight(list.lights);
    list.sky = Sky(camera);
    // Runs before the renderers and batches are read, because AddRenderers skips batched renderers
    // and AddStaticBatches draws them. Both must see the same batches, or an object could be drawn
    // twice or not at all.
    statics_.DissolveChanged();
    Plane planes[6];
    camera.CalculateFrustumPlanes(planes);
    // Taken once and shared by the visible pass and the three shadow passes, each of which does
    // its own culling.
    std::vector<Renderer*> renderers = Renderer::allRenderers();
    AddRenderers(list, renderers, planes);
    AddStaticBatches(list, planes);
    AddShadows(list, renderers, camera);
    AddSpotShadow(list, renderers);
    AddPointShadow(list, renderers);
    AddQueued(list);
    AddTerrains(list, planes);
    AddParticles(list);
    AddTextMeshes(list);
    AddFlares(list, planes);
    // Sorting waits until each source has added its items, so transparent terrain, particles, text
    // and meshes mix correctly by distance. It is stable, so several transparent materials on one
    // renderer, which tie on distance, keep their slot order.
    std::stable_sort(list.items.begin(), list.items.end(), DrawsBefore);
    return list;
}

// A null mesh is dropped here. Build reads the queue without emptying it, so a queued mesh can
// reach the lists of several cameras, each filtering by its own mask.
void DrawListBuilder::Queue(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer) {
    if (mesh) queued_.push_back({mesh, matrix, material, layer});
}

Material* DrawListBuilder::DefaultMaterial(const char* shaderName) {
    // Reuses the material made earlier for this name, and makes a new one if the stored reference
    // no longer yields a material.
    if (Material* m = defaultMaterials_[shaderName].get()) return m;
    Material* m = world_.CreateAsset<Material>(Shader::Find(shaderName));
    m->SetName(std::string("Default ") + shaderName);
    defaultMaterials_[shaderName] = m;
    return m;
}

void DrawListBuilder::Add(DrawList& list, Mesh* mesh, const Matrix4x4& model, Material* material,
                          const Color& tint, const Vector3& centre, const Object* source,
                          bool receiveShadows) {
    // A missing or shaderless material is swapped for the placeholder, so the object still shows
    // up. If the placeholder has no shader either, the item is left out, so items in the list have
    // a non-null shader.
    if (!material || !material->shader()) material = Material::placeholder();
    Shader* shader = material->shader();
    if (!shader) return;
    list.items.push_back({mesh, model, material, shader, material->renderQueue(),
                          Vector3::Distance(centre, list.eye), tint, source, receiveShadows});
}

void DrawListBuilder::AddRenderers(DrawList& list, const std::vector<Renderer*>& renderers,
                                   const Plane planes[6]) {
    int mask = list.camera->cullingMask;
    for (Renderer* r : renderers) {
        // Shadows-only renderers are skipped here but not in AddShadowCasters, which is how they
        // cast without being seen.
        if (r->inStaticBatch() || r->shadowsOnly() || !Drawable(*r, mask)) continue;
        Mesh* mesh = r->renderMesh();
        if (!mesh || mesh->triangles().empty()) continue;
        Bounds b = r->bounds();
        if (!Inside(planes, b)) continue;
        // Recorded once per renderer after culling, before the materials, so a renderer with three
        // materials is still listed once.
        list.visibleRenderers.push_back(r->GetInstanceID());
        Matrix4x4 model = r->renderMatrix();
        bool receive = r->receiveShadows;
        if (r->sharedMaterials.empty()) {
            // A renderer with no materials uses the default for its kind. If it names no default
            // shader, the null material becomes the placeholder in Add.
            const char* fallback = r->defaultShaderName();
            Add(list, mesh, model, fallback ? DefaultMaterial(fallback) : nullptr, Color::white, b.center(),
                r, receive);
        }
        // Each material slot adds an item with the same mesh and matrix; a null slot also draws
        // with the placeholder.
        for (auto& m : r->sharedMaterials)
            Add(list, mesh, model, m.get(), Color::white, b.center(), r, receive);
    }
}

void DrawListBuilder::AddStaticBatches(DrawList& list, const Plane planes[6]) {
    int mask = list.camera->cullingMask;
    for (const StaticBatcher::Batch& b : statics_.batches()) {
        if (b.casting == ShadowCastingMode::ShadowsOnly || !(mask & (1 << (b.layer & 31)))) continue;
        // A batch is culled as a whole. When its box is in view, its members are all reported
        // visible, including those that would fail the test alone.
        if (!Inside(planes, b.bounds)) continue;
        for (const StaticBatcher::Member& m : b.members)
            list.visibleRenderers.push_back(m.renderer->GetInstanceID());
        // Batch vertices are already in world space, so the model matrix is identity. Sorting uses
        // the centre of the whole batch.
        Add(list, b.mesh.get(), Matrix4x4::identity, b.material.get(), Color::white, b.bounds.center(),
            b.mesh.get(), b.receiveShadows);
    }
}

void DrawListBuilder::AddShadows(DrawList& list, const std::vector<Renderer*>& renderers,
                                 const Camera& camera) {
    int index = ShadowLight(list.lights);
    // Nothing past the far plane is drawn, so covering it would just waste texels: a shadow
    // distance of 150 with a far plane of 60 fits the box to 60.
    float distance = std::min(QualitySettings::shadowDistance(), camera.farClipPlane);
    if (index < 0 || !(distance > 0.0f)) return;
    const Light& light = *list.lights[index].source;
    DrawShadow& shadow = list.shadow;
    // The resolution must be set before FitShadowBox, which divides by it to get the texel size.
    SetShadowLook(shadow, index, light, QualitySettings::shadowResolution());
    FitShadowBox(shadow, camera, light.transform()->forward(), distance);
    Plane planes[6];
    // Culls against the light's box, including the strip towards the sun, so a tower behind the
    // camera can still shade the view.
    Camera::CalculateFrustumPlanes(shadow.projection * shadow.view, planes);
    AddShadowCasters(shadow, renderers, light, planes);
}

// A spot light's map covers its cone, at half the sun's resolution.
void DrawListBuilder::AddSpotShadow(DrawList& list, const std::vector<Renderer*>& renderers) {
    int index = LocalShadowLight(list.lights, LightType::Spot, list.eye);
    if (index < 0) return;
    const Light& light = *list.lights[index].source;
    DrawShadow& shadow = list.spotShadow;
    SetShadowLook(shadow, index, light,
                  std::max(QualitySettings::shadowResolution() / 2, kMinLocalShadowResolution));
    shadow.perspective = true;
    shadow.view =
        Matrix4x4::TRS(light.transform()->position(), light.transform()->rotation(), Vector3::one).inverse();
    // Uses the same angle limits as the light's packed cone, so the map and the lit area cover the
    // same angle.
    shadow.projection = Matrix4x4::Perspective(std::clamp(light.spotAngle, 1.0f, 179.0f), 1.0f,
                                               kLocalShadowNear, SafeRange(light));
    Plane planes[6];
    Camera::CalculateFrustumPlanes(shadow.projection * shadow.view, planes);
    AddShadowCasters(shadow, renderers, light, planes);
}

// A point light's six faces, each a quarter of the sun's resolution a side;
// casters are culled to the box the light reaches.
void DrawListBuilder::AddPointShadow(DrawList& list, const std::vector<Renderer*>& renderers) {
    int index = LocalShadowLight(list.lights, LightType::Point, list.eye);
    if (index < 0) return;
    const Light& light = *list.lights[index].source;
    DrawShadow& shadow = list.pointShadow;
    SetShadowLook(shadow, index, light,
                  std::max(QualitySettings::shadowResolution() / 4, kMinLocalShadowResolution));
    shadow.perspective = true;
    Vector3 p = light.transform()->position();
    // The order is part of the DrawShadow contract: faceViews is read as +X, -X, +Y, -Y, +Z, -Z,
    // so a reorder here would put shadows on the wrong face.
    const Vector3 axes[] = {Vector3::right, Vector3::left,    Vector3::up,
                            Vector3::down,  Vector3::forward, Vector3::back};
    for (const Vector3& axis : axes) {
        // The vertical faces cannot use the world's up, which is parallel to their view direction.
        Vector3 up = std::fabs(axis.y) > 0.5f ? Vector3::forward : Vector3::up;
        shadow.faceViews.push_back(Matrix4x4::LookAt(p, p + axis, up).inverse());
    }
    shadow.view = shadow.faceViews.front();
    float range = SafeRange(light);
    // Six square views of 90 degrees meet edge to edge and cover each direction once, so one
    // projection serves all the faces.
    shadow.projection = Matrix4x4::Perspective(90.0f, 1.0f, kLocalShadowNear, range);
    Plane planes[6];
    // No single frustum covers the six faces, so casters are tested against a box of half size
    // range, which encloses the light's sphere. A caster goes into one shared list, not one list
    // per face.
    BoxPlanes(p, range, planes);
    AddShadowCasters(shadow, renderers, light, planes);
}

// Casters by the light's layer mask, culled to the light's box; transparent
// materials cast nothing.
void DrawListBuilder::AddShadowCasters(DrawShadow& shadow, const std::vector<Renderer*>& renderers,
                                       const Light& light, const Plane planes[6]) {
    int mask = light.cullingMask;
    for (Renderer* r : renderers) {
        // The mask is the light's, so an object on a layer hidden from the camera can still cast a
        // shadow.
        if (r->inStaticBatch() || !r->castShadows() || !Drawable(*r, mask)) continue;
        Mesh* mesh = r->renderMesh();
        Material* material = r->sharedMaterial();
        if (!mesh || mesh->triangles().empty() || !Opaque(material)) continue;
        Bounds b = r->bounds();
        if (!Inside(planes, b)) continue;
        // Casters bypass Add and the final sort, so shader, queue and distance stay at null and
        // zero. One caster is added per renderer, judged by its sharedMaterial, rather than one
        // per slot.
        DrawItem item{mesh, r->renderMatrix(), material, nullptr, 0, 0.0f, Color::white, r};
        item.twoSided = r->shadowCastingMode == ShadowCastingMode::TwoSided;
        shadow.casters.push_back(item);
    }
    for (const StaticBatcher::Batch& b : statics_.batches()) {
        // Shadows-only batches pass this test, matching the way single renderers are handled.
        if (b.casting == ShadowCastingMode::Off || !(mask & (1 << (b.layer & 31)))) continue;
        if (!Inside(planes, b.bounds)) continue;
        DrawItem item{b.mesh.get(), Matrix4x4::identity, b.material.get(), nullptr, 0,
                      0.0f,         Color::white,        b.mesh.get()};
        item.twoSided = b.casting == ShadowCastingMode::TwoSided;
        shadow.casters.push_back(item);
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
        // The terrain's position is its corner, not its middle: at the origin with size 100 by 20
        // by 100, the centre is (50, 10, 50).
        Vector3 centre = origin + data->size() * 0.5f;
        if (!Inside(planes, Bounds(centre, data->size()))) continue;
        Material* mat = t->materialTemplate ? t->materialTemplate.get() : DefaultMaterial("Hidden/Terrain");
        // The matrix is a translation alone, so rotating or scaling the terrain's object has no
        // effect on what is drawn.
        Add(list, mesh, Matrix4x4::Translate(origin), mat, Color::white, centre, t);
    }
}

void DrawListBuilder::AddParticles(DrawList& list) {
    Transform* view = list.camera->transform();
    // The mesh is built from the camera's own axes so that particles face it, which ties the
    // result to this view and means building it again for another camera.
    Vector3 right = view->right(), up = view->up();
    for (ParticleSystem* ps : ParticleSystem::allSystems()) {
        if (!ps->gameObject()->activeInHierarchy() || ps->particleCount() == 0) continue;
        if (!InLayerMask(list.camera->cullingMask, *ps->gameObject())) continue;
        Mesh* mesh = ps->BuildMesh(right, up);
        Material* mat = ps->material ? ps->material.get() : DefaultMaterial("Particles/Alpha Blended");
        // Particle vertices are in world space, hence the identity matrix. The whole system sorts
        // as one item by its transform's position, not particle by particle.
        Add(list, mesh, Matrix4x4::identity, mat, Color::white, ps->transform()->position(), ps);
    }
}

void DrawListBuilder::AddTextMeshes(DrawList& list) {
    for (TextMesh* t : TextMesh::allTextMeshes()) {
        if (!t->gameObject()->activeInHierarchy() || t->text.empty()) continue;
        if (!InLayerMask(list.camera->cullingMask, *t->gameObject())) continue;
        Mesh* mesh = t->BuildMesh();
        // Text that is not empty can still produce no triangles, so the mesh is checked as well as
        // the string.
        if (mesh->triangles().empty()) continue;
        // The full local-to-world matrix is used, so text follows its object's rotation and scale,
        // unlike terrain. Its colour travels as the tint, which lets texts of different colours
        // share one default material.
        Add(list, mesh, t->transform()->localToWorldMatrix(), DefaultMaterial("Hidden/TextMesh"), t->color,
            t->transform()->position(), t);
    }
}

void DrawListBuilder::AddFlares(DrawList& list, const Plane planes[6]) {
    // Flare quads take the camera's rotation, so they stay parallel to the screen wherever the
    // camera turns.
    Quaternion facing = list.camera->transform()->rotation();
    for (LensFlare* f : LensFlare::allFlares()) {
        if (!f->isActiveAndEnabled()) continue;
        Vector3 p = f->transform()->position();
        if (!Inside(planes, Bounds(p, Vector3::one))) continue;
        // The three factors multiply: brightness 0.5, flare size 4 and strength 1 give a quad
        // scaled by 2. A missing flare asset counts as size 1, and a scene strength of 0 shrinks
        // flares to nothing.
        float size = f->brightness * (f->flare ? f->flare->size : 1.0f) * RenderSettings::flareStrength();
        Matrix4x4 model = Matrix4x4::TRS(p, facing, Vector3(size, size, size));
        Add(list, Mesh::Primitive(PrimitiveType::Quad), model, DefaultMaterial("Particles/Additive"),
            f->color, p, f);
    }
}
