#include "engine/render/RenderPipeline.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/GL.h"
#include "engine/platform/Platform.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/services/Cursor.h"
#include "engine/services/Debug.h"
#include "engine/services/Screen.h"

struct RenderPipeline::GpuMesh {
    Ref<Mesh> mesh;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

struct RenderPipeline::DrawItem {
    Mesh* mesh;
    Matrix4x4 model;
    Material* material;
    Shader* shader;
    int queue;
    float distance;
    Color tint;
};

struct RenderPipeline::Temporary {
    Ref<RenderTexture> texture;
    bool inUse = false;
    int lastUsed = 0;
};

struct RenderPipeline::QueuedMesh {
    Ref<Mesh> mesh;
    Matrix4x4 matrix;
    Ref<Material> material;
    int layer;
};

namespace {

constexpr int kMaxLights = 8;
constexpr int kTransparentQueue = 2500;

std::vector<std::pair<std::string, ShaderSource>>& Sources() {
    static std::vector<std::pair<std::string, ShaderSource>> sources = BuiltinShaderSources();
    return sources;
}

Color ReadColor(const nlohmann::json& j, Color fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    for (auto& v : j)
        if (!v.is_number()) return fallback;
    return Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                 j.size() > 3 ? j[3].get<float>() : 1.0f);
}

void ReadRenderSettings(const nlohmann::json& s) {
    if (!s.is_object()) return;
    auto number = [&](const char* key, void (*set)(float)) {
        if (auto it = s.find(key); it != s.end()) {
            if (it->is_number())
                set(it->get<float>());
            else
                Debug::LogWarning(std::string("Scene render settings: '") + key + "' is not a number");
        }
    };
    if (auto it = s.find("fog"); it != s.end() && it->is_boolean()) RenderSettings::SetFog(it->get<bool>());
    if (auto it = s.find("fogMode"); it != s.end() && it->is_string()) {
        std::string m = it->get<std::string>();
        if (m == "Linear")
            RenderSettings::SetFogMode(FogMode::Linear);
        else if (m == "Exponential")
            RenderSettings::SetFogMode(FogMode::Exponential);
        else if (m == "ExponentialSquared")
            RenderSettings::SetFogMode(FogMode::ExponentialSquared);
        else
            Debug::LogWarning("Scene render settings: unknown fog mode '" + m + "'");
    }
    if (s.contains("fogColor"))
        RenderSettings::SetFogColor(ReadColor(s["fogColor"], RenderSettings::fogColor()));
    if (s.contains("ambientLight"))
        RenderSettings::SetAmbientLight(ReadColor(s["ambientLight"], RenderSettings::ambientLight()));
    number("fogDensity", RenderSettings::SetFogDensity);
    number("fogStartDistance", RenderSettings::SetFogStartDistance);
    number("fogEndDistance", RenderSettings::SetFogEndDistance);
    number("ambientIntensity", RenderSettings::SetAmbientIntensity);
    if (auto it = s.find("skybox"); it != s.end() && it->is_string())
        RenderSettings::SetSkybox(Resources::Load<Material>(it->get<std::string>()));
}

[[maybe_unused]] const bool kShaderLoader = [] {
    Resources::RegisterLoader(
        TypeRegistry::Of<Shader>(), [](const std::string& name) -> std::unique_ptr<Object> {
            Shader* found = Shader::Find(name);
            return found ? std::make_unique<Shader>(found->name(), found->source()) : nullptr;
        });
    return true;
}();

// The average colour of a splat layer's texture, for tinting terrain vertices.
Color LayerColor(const SplatPrototype& layer) {
    Texture2D* t = layer.texture.get();
    if (!t) return Color(0.5f, 0.5f, 0.5f, 1.0f);
    Color sum(0, 0, 0, 0);
    const int n = 4;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            Color c = t->GetPixelBilinear((x + 0.5f) / n, (y + 0.5f) / n);
            sum = Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, 1.0f);
        }
    return Color(sum.r / (n * n), sum.g / (n * n), sum.b / (n * n), 1.0f);
}

// A grid mesh of the height map, coloured by the splat weights.
void BuildTerrainMesh(const TerrainData& data, Mesh& mesh) {
    int res = std::min(data.heightmapResolution(), 257);
    Vector3 size = data.size();
    std::vector<Color> layerColors;
    for (const SplatPrototype& l : data.splatPrototypes()) layerColors.push_back(LayerColor(l));
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> tris;
    for (int z = 0; z < res; ++z)
        for (int x = 0; x < res; ++x) {
            float fx = static_cast<float>(x) / (res - 1), fz = static_cast<float>(z) / (res - 1);
            v.emplace_back(fx * size.x, data.GetInterpolatedHeight(fx, fz), fz * size.z);
            n.push_back(data.GetInterpolatedNormal(fx, fz));
            uv.emplace_back(fx, fz);
            Color c = layerColors.empty() ? Color(0.45f, 0.5f, 0.35f, 1.0f) : Color(0, 0, 0, 1);
            int ax = std::clamp(static_cast<int>(fx * data.alphamapWidth()), 0, data.alphamapWidth() - 1);
            int ay = std::clamp(static_cast<int>(fz * data.alphamapHeight()), 0, data.alphamapHeight() - 1);
            for (size_t l = 0; l < layerColors.size(); ++l) {
                float w = data.GetAlphamapWeight(ax, ay, static_cast<int>(l));
                c = Color(c.r + layerColors[l].r * w, c.g + layerColors[l].g * w, c.b + layerColors[l].b * w,
                          1.0f);
            }
            colors.push_back(c);
        }
    for (int z = 0; z + 1 < res; ++z)
        for (int x = 0; x + 1 < res; ++x) {
            int a = z * res + x;
            tris.insert(tris.end(), {a, a + res, a + res + 1, a, a + res + 1, a + 1});
        }
    mesh.Clear();
    mesh.SetVertices(std::move(v));
    mesh.SetNormals(std::move(n));
    mesh.SetUV(std::move(uv));
    mesh.SetColors(std::move(colors));
    mesh.SetTriangles(std::move(tris));
}

bool Drawable(Renderer* r, int cullingMask) {
    if (!r->isActiveAndEnabled() || r->lodHidden()) return false;
    return (cullingMask & (1 << (r->gameObject()->layer() & 31))) != 0;
}

}  // namespace

RenderPipeline::RenderPipeline(Engine& engine) : engine_(engine) {
    RenderSettings::Reset();
    QualitySettings::Reset();
    for (auto& [name, source] : Sources()) shaders_[name] = engine.world().CreateAsset<Shader>(name, source);
    headless_ = Platform::isHeadless();
    if (!headless_) glGenVertexArrays(1, &emptyVao_);
}

RenderPipeline::~RenderPipeline() {
    if (headless_ || Platform::isHeadless()) return;
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m->vao);
        glDeleteBuffers(1, &m->vbo);
        glDeleteBuffers(1, &m->ibo);
    }
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (cursor_) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor_));
    }
}

RenderPipeline* RenderPipeline::instance() {
    Engine* e = Engine::current();
    return e ? e->GetModule<RenderPipeline>() : nullptr;
}

Shader* RenderPipeline::FindShader(std::string_view name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : it->second.get();
}

void RenderPipeline::AddShaderSource(const std::string& name, const ShaderSource& source) {
    auto& all = Sources();
    auto it = std::find_if(all.begin(), all.end(), [&](auto& p) { return p.first == name; });
    if (it != all.end())
        it->second = source;
    else
        all.emplace_back(name, source);
    if (RenderPipeline* p = instance())
        p->shaders_[name] = p->engine_.world().CreateAsset<Shader>(name, source);
}

std::vector<std::string> RenderPipeline::ShaderNames() {
    std::vector<std::string> out;
    for (auto& [name, s] : Sources()) out.push_back(name);
    return out;
}

void RenderPipeline::SceneLoaded(const Scene& scene) {
    ReadRenderSettings(scene.settings("render"));
}

Material* RenderPipeline::DefaultMaterial(const char* shaderName) {
    if (Material* m = defaultMaterials_[shaderName].get()) return m;
    Material* m = engine_.world().CreateAsset<Material>(FindShader(shaderName));
    m->SetName(std::string("Default ") + shaderName);
    defaultMaterials_[shaderName] = m;
    return m;
}

// ---- temporaries ----

RenderTexture* RenderPipeline::GetTemporary(int width, int height, int depth) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (auto& t : temporaries_) {
        RenderTexture* rt = t->texture.get();
        if (!t->inUse && rt && rt->width() == width && rt->height() == height && rt->depth() == depth) {
            t->inUse = true;
            t->lastUsed = frame_;
            return rt;
        }
    }
    auto t = std::make_unique<Temporary>();
    RenderTexture* rt = engine_.world().CreateAsset<RenderTexture>(width, height, depth);
    rt->SetName("Temporary");
    t->texture = rt;
    t->inUse = true;
    t->lastUsed = frame_;
    temporaries_.push_back(std::move(t));
    return rt;
}

void RenderPipeline::ReleaseTemporary(RenderTexture* texture) {
    for (auto& t : temporaries_)
        if (t->texture.get() == texture) t->inUse = false;
}

Camera* RenderPipeline::currentCamera() const {
    return current_.get();
}

RenderTexture* RenderPipeline::activeTarget() const {
    return active_.get();
}

void RenderPipeline::SetActiveTarget(RenderTexture* texture) {
    active_ = texture;
}

void RenderPipeline::QueueMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer) {
    if (mesh) queued_.push_back({mesh, matrix, material, layer});
}

// ---- the frame ----

void RenderPipeline::SimulateFrame() {
    float dt = Time::deltaTime();
    for (ParticleSystem* ps : ParticleSystem::allSystems())
        if (ps->gameObject()->activeInHierarchy()) ps->Simulate(dt);
    Camera* main = Camera::main();
    if (!main) {
        auto all = Camera::allCameras();
        if (!all.empty()) main = all.front();
    }
    for (LODGroup* g : LODGroup::allGroups())
        if (g->gameObject()->activeInHierarchy()) g->Select(main);
    for (Renderer* r : Renderer::allRenderers())
        if (r->isActiveAndEnabled()) r->PrepareFrame();
}

void RenderPipeline::UpdateHeadlessVisibility(Camera* main) {
    for (Renderer* r : Renderer::allRenderers()) {
        bool visible =
            main && Drawable(r, main->cullingMask) && r->renderMesh() && main->IsVisible(r->bounds());
        r->SetVisible(visible);
    }
}

void RenderPipeline::Render() {
    ++frame_;
    SimulateFrame();
    if (headless_ || Platform::isHeadless()) {
        UpdateHeadlessVisibility(Camera::main());
        queued_.clear();
        return;
    }
    drawCalls_ = 0;
    visibleThisFrame_.clear();
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Platform::drawableWidth(), Platform::drawableHeight());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    std::vector<Ref<Camera>> refs(cameras.begin(), cameras.end());
    for (auto& c : refs)
        if (c && c->isActiveAndEnabled()) RenderCamera(c.get());
    UpdateCursorImage();
    for (Renderer* r : Renderer::allRenderers())
        r->SetVisible(visibleThisFrame_.count(r->GetInstanceID()) > 0);
    queued_.clear();
    if (frame_ % 120 == 0) PruneMeshes();
    lastDrawCalls_ = drawCalls_;
    RestoreDefaultState();
}

void RenderPipeline::UpdateCursorImage() {
    if (Cursor::imageVersion() == cursorVersion_) return;
    cursorVersion_ = Cursor::imageVersion();
    Texture2D* t = Cursor::texture();
    SDL_Cursor* next = nullptr;
    if (Texture2D::IsAlive(t)) {
        int w = t->width(), h = t->height();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            auto* px = static_cast<uint8_t*>(surface->pixels);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    Color32 c =
                        t->GetPixels32()[static_cast<size_t>(h - 1 - y) * w + x];  // SDL rows run top-down
                    uint8_t* p = px + y * surface->pitch + x * 4;
                    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
                }
            Vector2 hot = Cursor::hotspot();
            next = SDL_CreateColorCursor(surface, std::clamp(static_cast<int>(hot.x), 0, w - 1),
                                         std::clamp(static_cast<int>(hot.y), 0, h - 1));
            SDL_FreeSurface(surface);
        }
    }
    SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
    if (cursor_) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor_));
    cursor_ = next;
}

void RenderPipeline::RestoreDefaultState() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Platform::drawableWidth(), Platform::drawableHeight());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glUseProgram(0);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void RenderPipeline::RenderCamera(Camera* camera) {
    if (!camera) return;
    if (headless_ || Platform::isHeadless()) return;
    Ref<Camera> previous = current_;
    current_ = camera;
    RenderTexture* target = camera->targetTexture.get();
    Rect pr = camera->pixelRect();
    int w = std::max(static_cast<int>(pr.width), 1), h = std::max(static_cast<int>(pr.height), 1);
    unsigned targetFbo = target ? target->glFramebuffer() : 0;
    int targetHeight = target ? target->height() : Platform::drawableHeight();
    // Screen pixels may differ from window points on high-density displays.
    if (!target) {
        float sx = static_cast<float>(Platform::drawableWidth()) / std::max(Screen::width(), 1);
        float sy = static_cast<float>(Platform::drawableHeight()) / std::max(Screen::height(), 1);
        pr = Rect(pr.x * sx, pr.y * sy, pr.width * sx, pr.height * sy);
    }
    std::vector<Behaviour*> effects;
    for (Component* c : camera->gameObject()->components()) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b && b != camera && b->isActiveAndEnabled() && !notEffects_.count(&b->type()))
            effects.push_back(b);
    }
    if (effects.empty()) {
        DrawScene(camera, targetFbo, pr, targetHeight);
        if (target) target->MarkWritten();
    } else {
        RenderTexture* src = GetTemporary(w, h, 24);
        DrawScene(camera, src->glFramebuffer(), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), h);
        src->MarkWritten();
        for (Behaviour* e : effects) {
            RenderTexture* dst = GetTemporary(w, h, 0);
            uint64_t before = dst->writeCount();
            effectDest_ = dst;
            e->OnRenderImage(src, dst);
            effectDest_ = nullptr;
            if (dst->writeCount() == before) {
                notEffects_.insert(&e->type());
                ReleaseTemporary(dst);
                continue;
            }
            ReleaseTemporary(src);
            src = dst;
        }
        currentViewport_ = pr;
        glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
        glViewport(static_cast<int>(pr.x), static_cast<int>(pr.y), static_cast<int>(pr.width),
                   static_cast<int>(pr.height));
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        Shader* copy = FindShader("Hidden/BlitCopy");
        if (copy && copy->glProgram()) {
            glUseProgram(copy->glProgram());
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, src->glTexture());
            glUniform1i(copy->UniformLocation("_MainTex"), 0);
            FullScreenTriangle();
        }
        if (target) target->MarkWritten();
        ReleaseTemporary(src);
    }
    current_ = previous;
}

void RenderPipeline::FullScreenTriangle() {
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void RenderPipeline::Blit(Texture* source, RenderTexture* dest, Material* material) {
    if (!source) return;
    if (!dest && effectDest_) dest = effectDest_.get();
    if (dest && static_cast<Texture*>(dest) == source) {
        // Sampling the target being drawn is undefined in GL: go through a copy.
        RenderTexture* tmp = GetTemporary(dest->width(), dest->height(), 0);
        Blit(source, tmp, nullptr);
        Blit(tmp, dest, material);
        ReleaseTemporary(tmp);
        return;
    }
    if (dest) dest->MarkWritten();
    if (headless_ || Platform::isHeadless()) return;
    Shader* shader = material && material->shader() ? material->shader() : FindShader("Hidden/BlitCopy");
    if (!shader || !shader->glProgram()) return;
    if (dest) {
        glBindFramebuffer(GL_FRAMEBUFFER, dest->glFramebuffer());
        glViewport(0, 0, dest->width(), dest->height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Platform::drawableWidth(), Platform::drawableHeight());
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    ApplyState(shader->source());
    glDisable(GL_DEPTH_TEST);
    glUseProgram(shader->glProgram());
    if (material) ApplyMaterial(shader, material);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source->glTexture());
    glUniform1i(shader->UniformLocation("_MainTex"), 0);
    float tw = static_cast<float>(std::max(source->width(), 1)),
          th = static_cast<float>(std::max(source->height(), 1));
    glUniform4f(shader->UniformLocation("_MainTex_TexelSize"), 1.0f / tw, 1.0f / th, tw, th);
    float t = Time::time();
    glUniform4f(shader->UniformLocation("_Time"), t / 20.0f, t, t * 2.0f, t * 3.0f);
    glUniform4f(shader->UniformLocation("_ScreenParams"), tw, th, 1.0f + 1.0f / tw, 1.0f + 1.0f / th);
    FullScreenTriangle();
}

// ---- scene drawing ----

void RenderPipeline::DrawScene(Camera* camera, unsigned framebuffer, const Rect& vp, int) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    int x = static_cast<int>(vp.x), y = static_cast<int>(vp.y);
    int w = std::max(static_cast<int>(vp.width), 1), h = std::max(static_cast<int>(vp.height), 1);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    GLbitfield clear = 0;
    Color bg = camera->backgroundColor;
    if (camera->clearFlags == CameraClearFlags::Skybox) {
        Material* sky = RenderSettings::skybox();
        bg = sky ? (sky->HasProperty("_SkyTint") ? sky->GetColor("_SkyTint") : sky->GetColor("_Tint"))
                 : Color(0.47f, 0.57f, 0.70f, 1.0f);
        clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (camera->clearFlags == CameraClearFlags::SolidColor) {
        clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (camera->clearFlags == CameraClearFlags::Depth) {
        clear = GL_DEPTH_BUFFER_BIT;
    }
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    if (clear) glClear(clear);
    SetupLights(camera);
    std::vector<DrawItem> items;
    CollectItems(camera, items);
    DrawItems(camera, items);
    glDisable(GL_SCISSOR_TEST);
}

void RenderPipeline::SetupLights(Camera* camera) {
    std::vector<Light*> lights = Light::allLights();
    Vector3 eye = camera->transform()->position();
    std::stable_sort(lights.begin(), lights.end(), [&](Light* a, Light* b) {
        bool da = a->type == LightType::Directional, db = b->type == LightType::Directional;
        if (da != db) return da;
        return Vector3::Distance(a->transform()->position(), eye) <
               Vector3::Distance(b->transform()->position(), eye);
    });
    int budget = std::min(kMaxLights, std::max(QualitySettings::pixelLightCount(), 1) + 4);
    lightCount_ = 0;
    for (Light* l : lights) {
        if (lightCount_ >= budget) break;
        if (l->type == LightType::Area || !(l->intensity > 0.0f)) continue;
        Vector3 p = l->transform()->position(), d = l->transform()->forward();
        float* pos = &lightPos_[lightCount_ * 4];
        float* dir = &lightDir_[lightCount_ * 4];
        float* col = &lightColor_[lightCount_ * 4];
        pos[0] = p.x, pos[1] = p.y, pos[2] = p.z, pos[3] = static_cast<float>(static_cast<int>(l->type));
        dir[0] = d.x, dir[1] = d.y, dir[2] = d.z, dir[3] = std::max(l->range, 1e-3f);
        col[0] = l->color.r * l->intensity, col[1] = l->color.g * l->intensity,
        col[2] = l->color.b * l->intensity;
        col[3] = std::cos(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad);
        ++lightCount_;
    }
}

void RenderPipeline::CollectItems(Camera* camera, std::vector<DrawItem>& items) {
    Plane planes[6];
    camera->CalculateFrustumPlanes(planes);
    auto inside = [&](const Bounds& b) {
        Vector3 c = b.center(), e = b.extents();
        for (const Plane& p : planes) {
            const Vector3& n = p.normal();
            float r = e.x * std::fabs(n.x) + e.y * std::fabs(n.y) + e.z * std::fabs(n.z);
            if (p.GetDistanceToPoint(c) < -r) return false;
        }
        return true;
    };
    Vector3 eye = camera->transform()->position();
    auto add = [&](Mesh* mesh, const Matrix4x4& model, Material* mat, const Color& tint,
                   const Vector3& centre) {
        if (!mat || !mat->shader()) mat = Material::placeholder();
        Shader* shader = mat->shader();
        if (!shader) return;
        items.push_back({mesh, model, mat, shader, mat->renderQueue(), Vector3::Distance(centre, eye), tint});
    };
    int mask = camera->cullingMask;
    for (Renderer* r : Renderer::allRenderers()) {
        if (!Drawable(r, mask)) continue;
        Mesh* mesh = r->renderMesh();
        if (!mesh || mesh->triangles().empty()) continue;
        Bounds b = r->bounds();
        if (!inside(b)) continue;
        visibleThisFrame_.insert(r->GetInstanceID());
        Matrix4x4 model = r->renderMatrix();
        if (r->sharedMaterials.empty()) {
            const char* fallback = r->defaultShaderName();
            add(mesh, model, fallback ? DefaultMaterial(fallback) : nullptr, Color::white, b.center());
        }
        for (auto& m : r->sharedMaterials) add(mesh, model, m.get(), Color::white, b.center());
    }
    for (auto& q : queued_)
        if (Mesh* mesh = q.mesh.get())
            if (mask & (1 << (q.layer & 31)))
                add(mesh, q.matrix, q.material.get(), Color::white, q.matrix.MultiplyPoint3x4({}));
    Vector3 right = camera->transform()->right(), up = camera->transform()->up();
    for (Terrain* t : Terrain::activeTerrains()) {
        TerrainData* data = t->terrainData.get();
        if (!data || !(mask & (1 << (t->gameObject()->layer() & 31)))) continue;
        TerrainMesh& tm = terrainMeshes_[t->GetInstanceID()];
        uint64_t version = data->heightsVersion() * 1000003u + data->alphamapsVersion();
        if (!tm.mesh || tm.version != version || tm.data.get() != data) {
            if (!tm.mesh) tm.mesh = engine_.world().CreateAsset<Mesh>();
            BuildTerrainMesh(*data, *tm.mesh);
            tm.version = version;
            tm.data = data;
        }
        Vector3 origin = t->transform()->position();
        if (!inside(Bounds(origin + data->size() * 0.5f, data->size()))) continue;
        Material* mat = t->materialTemplate ? t->materialTemplate.get() : DefaultMaterial("Hidden/Terrain");
        add(tm.mesh.get(), Matrix4x4::Translate(origin), mat, Color::white, origin + data->size() * 0.5f);
    }
    for (ParticleSystem* ps : ParticleSystem::allSystems()) {
        if (!ps->gameObject()->activeInHierarchy() || ps->particleCount() == 0) continue;
        if (!(mask & (1 << (ps->gameObject()->layer() & 31)))) continue;
        Mesh* mesh = ps->BuildMesh(right, up);
        Material* mat = ps->material ? ps->material.get() : DefaultMaterial("Particles/Alpha Blended");
        add(mesh, Matrix4x4::identity, mat, Color::white, ps->transform()->position());
    }
    for (TextMesh* t : TextMesh::allTextMeshes()) {
        if (!t->gameObject()->activeInHierarchy() || t->text.empty()) continue;
        if (!(mask & (1 << (t->gameObject()->layer() & 31)))) continue;
        Mesh* mesh = t->BuildMesh();
        if (mesh->triangles().empty()) continue;
        add(mesh, t->transform()->localToWorldMatrix(), DefaultMaterial("Hidden/TextMesh"), t->color,
            t->transform()->position());
    }
    for (LensFlare* f : LensFlare::allFlares()) {
        if (!f->isActiveAndEnabled()) continue;
        Vector3 p = f->transform()->position();
        if (!inside(Bounds(p, Vector3::one))) continue;
        Material* mat = DefaultMaterial("Particles/Additive");
        float size = f->brightness * (f->flare ? f->flare->size : 1.0f) * RenderSettings::flareStrength();
        Matrix4x4 model = Matrix4x4::TRS(p, camera->transform()->rotation(), Vector3(size, size, size));
        Color tint = f->color;
        add(Mesh::Primitive(PrimitiveType::Quad), model, mat, tint, p);
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        bool ta = a.queue >= kTransparentQueue, tb = b.queue >= kTransparentQueue;
        if (a.queue != b.queue && (ta || tb)) return a.queue < b.queue;
        if (ta) return a.distance > b.distance;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.shader != b.shader) return a.shader < b.shader;
        return a.material < b.material;
    });
}

void RenderPipeline::ApplyState(const ShaderSource& s) {
    if (s.zTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
    // Our world is left-handed and its clip space maps straight to GL's, so front faces wind clockwise.
    glFrontFace(GL_CW);
    if (s.cullBack)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    switch (s.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::AlphaBlend:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case BlendMode::Multiply:
            glEnable(GL_BLEND);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
    }
}

void RenderPipeline::ApplyFrameUniforms(Shader* shader, Camera* camera) {
    Matrix4x4 view = camera->worldToCameraMatrix(), proj = camera->projectionMatrix();
    glUniformMatrix4fv(shader->UniformLocation("u_View"), 1, GL_FALSE, view.m);
    glUniformMatrix4fv(shader->UniformLocation("u_Proj"), 1, GL_FALSE, proj.m);
    Vector3 eye = camera->transform()->position();
    glUniform3f(shader->UniformLocation("u_CameraPos"), eye.x, eye.y, eye.z);
    Color a = RenderSettings::ambientLight();
    float ai = RenderSettings::ambientIntensity();
    glUniform3f(shader->UniformLocation("u_Ambient"), a.r * ai, a.g * ai, a.b * ai);
    Color f = RenderSettings::fogColor();
    glUniform4f(shader->UniformLocation("u_FogColor"), f.r, f.g, f.b, f.a);
    float mode =
        RenderSettings::fog() ? static_cast<float>(static_cast<int>(RenderSettings::fogMode())) : 0.0f;
    glUniform4f(shader->UniformLocation("u_FogParams"), mode, RenderSettings::fogDensity(),
                RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance());
    glUniform1i(shader->UniformLocation("u_LightCount"), lightCount_);
    if (lightCount_ > 0) {
        glUniform4fv(shader->UniformLocation("u_LightPos"), lightCount_, lightPos_);
        glUniform4fv(shader->UniformLocation("u_LightDir"), lightCount_, lightDir_);
        glUniform4fv(shader->UniformLocation("u_LightColor"), lightCount_, lightColor_);
    }
    float t = Time::time();
    glUniform4f(shader->UniformLocation("_Time"), t / 20.0f, t, t * 2.0f, t * 3.0f);
}

void RenderPipeline::ApplyMaterial(Shader* shader, Material* material) {
    for (auto& [name, v] : material->floats()) glUniform1f(shader->UniformLocation(name), v);
    for (auto& [name, v] : material->vectors())
        glUniform4f(shader->UniformLocation(name), v.x, v.y, v.z, v.w);
    for (auto& [name, m] : material->matrices())
        glUniformMatrix4fv(shader->UniformLocation(name), 1, GL_FALSE, m.m);
    // Colours that read as white when unset must reach the shader as white.
    for (const char* c : {"_Color", "_TintColor"}) {
        Color col = material->GetColor(c);
        glUniform4f(shader->UniformLocation(c), col.r, col.g, col.b, col.a);
    }
    Vector2 s = material->mainTextureScale(), o = material->mainTextureOffset();
    glUniform4f(shader->UniformLocation("_MainTex_ST"), s.x, s.y, o.x, o.y);
    int unit = 1;
    Texture* main = material->mainTexture();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, main ? main->glTexture() : Texture2D::whiteTexture()->glTexture());
    glUniform1i(shader->UniformLocation("_MainTex"), 0);
    for (auto& [name, tex] : material->textures()) {
        if (name == "_MainTex" || unit >= 8) continue;
        int loc = shader->UniformLocation(name);
        if (loc < 0) continue;
        Texture* t = tex.get();
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, t ? t->glTexture() : Texture2D::whiteTexture()->glTexture());
        glUniform1i(loc, unit);
        ++unit;
    }
    glActiveTexture(GL_TEXTURE0);
}

void RenderPipeline::DrawItems(Camera* camera, std::vector<DrawItem>& items) {
    Shader* boundShader = nullptr;
    Material* boundMaterial = nullptr;
    for (DrawItem& item : items) {
        if (item.shader != boundShader) {
            GLuint program = item.shader->glProgram();
            if (!program) continue;
            glUseProgram(program);
            ApplyState(item.shader->source());
            ApplyFrameUniforms(item.shader, camera);
            boundShader = item.shader;
            boundMaterial = nullptr;
        }
        if (item.material != boundMaterial) {
            ApplyMaterial(item.shader, item.material);
            boundMaterial = item.material;
        }
        GpuMesh* gpu = Upload(item.mesh);
        if (!gpu || gpu->indexCount == 0) continue;
        glUniformMatrix4fv(item.shader->UniformLocation("u_Model"), 1, GL_FALSE, item.model.m);
        glUniform4f(item.shader->UniformLocation("u_Tint"), item.tint.r, item.tint.g, item.tint.b,
                    item.tint.a);
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    glBindVertexArray(0);
}

RenderPipeline::GpuMesh* RenderPipeline::Upload(Mesh* mesh) {
    auto& slot = meshes_[mesh->GetInstanceID()];
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ibo);
        glBindVertexArray(slot->vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
        const GLsizei stride = 12 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    }
    GpuMesh* g = slot.get();
    if (g->mesh.get() == mesh && g->version == mesh->version()) return g;
    g->mesh = mesh;
    g->version = mesh->version();
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& uv = mesh->uv();
    const auto& c = mesh->colors();
    std::vector<float> data(v.size() * 12);
    for (size_t i = 0; i < v.size(); ++i) {
        float* d = &data[i * 12];
        Vector3 nn = i < n.size() ? n[i] : Vector3::up;
        Vector2 t = i < uv.size() ? uv[i] : Vector2::zero;
        Color col = i < c.size() ? c[i] : Color::white;
        d[0] = v[i].x, d[1] = v[i].y, d[2] = v[i].z, d[3] = nn.x, d[4] = nn.y, d[5] = nn.z;
        d[6] = t.x, d[7] = t.y, d[8] = col.r, d[9] = col.g, d[10] = col.b, d[11] = col.a;
    }
    const auto& tris = mesh->triangles();
    glBindVertexArray(g->vao);
    glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(tris.size() * sizeof(int)), tris.data(),
                 GL_DYNAMIC_DRAW);
    g->indexCount = static_cast<GLsizei>(tris.size());
    return g;
}

void RenderPipeline::PruneMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second->mesh) {
            glDeleteVertexArrays(1, &it->second->vao);
            glDeleteBuffers(1, &it->second->vbo);
            glDeleteBuffers(1, &it->second->ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

REGISTER_ENGINE_MODULE(RenderPipeline, 500);
