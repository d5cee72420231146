/*
 * Turns draw lists into OpenGL calls and owns the GL objects behind meshes, as well as the custom
 * cursor. A frame runs from BeginFrame through DrawView, Blit and Present calls to EndFrame, which
 * restores a neutral GL state. DrawView stores the target, forgets old shadow maps and runs the
 * passes in a fixed order; passes call back into the backend for state, uniforms and meshes. Mesh
 * data is uploaded on first use and again when its version changes. The GL calls need a current
 * context, from construction through destruction.
 */
#include "engine/render/GLRenderBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Mesh.h"
#include "engine/core/Time.h"
#include "engine/platform/GL.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLClearPass.h"
#include "engine/render/GLDrawItemsPass.h"
#include "engine/render/GLShadowPass.h"
#include "engine/render/GLSkyPass.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Cursor.h"
#include "engine/services/Debug.h"

namespace {

// Desktop GL 3.3; a GLES 3 build swaps this line for "#version 300 es".
constexpr const char* kVersionLine = "#version 330 core\n";
// Joined to the version line ahead of each shader body, so the body starts on the third line of
// the text GL compiles.
constexpr const char* kPrelude = "precision highp float;\n";
// Position, normal, UV, colour.
constexpr int kFloatsPerVertex = 12;
// Materials use units 0…3; the view's shadow maps and cookie sit above them.
constexpr int kMaterialTextureUnits = 4;
// Indexed by shadow slot, so it needs an entry for each slot, and none may equal kCookieUnit or
// fall below kMaterialTextureUnits.
constexpr int kShadowUnits[] = {7, 5, 4};
constexpr int kCookieUnit = 6;
// Longer light lists are cut: of 11 lights, the first 8 reach the shader.
constexpr int kMaxLights = 8;
// GL copies of destroyed meshes are looked for this often (frames).
constexpr int kPruneInterval = 120;

// Returns 0 after logging when the stage does not compile, with the shader object already deleted.
// The version line goes first because GLSL allows nothing but blanks and comments before it.
GLuint Compile(GLenum stage, const std::string& body, const std::string& name) {
    std::string src = std::string(kVersionLine) + kPrelude + body;
    const char* text = src.c_str();
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof(log), nullptr, log);
        Debug::LogError("Shader '" + name + "' does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Acts on the texture bound to GL_TEXTURE_2D on the active unit, so bind first. Pass mipmaps as
// true only if the levels exist: a mipmap filter on a texture without them makes it incomplete,
// and it samples as black.
void ApplySampler(const Texture& t, bool mipmaps) {
    GLint wrap = t.wrapMode == TextureWrapMode::Clamp    ? GL_CLAMP_TO_EDGE
                 : t.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT
                                                         : GL_MIRRORED_REPEAT;
    GLint mag = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min =
        t.filterMode == FilterMode::Point ? GL_NEAREST : (mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
}

// Null stands for the window, which is framebuffer 0.
GLuint Framebuffer(RenderTexture* texture) {
    return texture ? texture->glFramebuffer() : 0;
}

GLuint TextureOrWhite(Texture* t) {
    return t ? t->glTexture() : Texture2D::whiteTexture()->glTexture();
}

// Used where there is no draw list to take the time from. At 2 seconds the shader receives (0.1,
// 2, 4, 6), the same layout ApplyFrameUniforms sends.
void SetTime(Shader& shader) {
    float t = Time::time();
    glUniform4f(shader.UniformLocation("_Time"), t / 20.0f, t, t * 2.0f, t * 3.0f);
}

}  // namespace

// The GL copy of one mesh. The reference tells whether the mesh still lives and is the one
// uploaded, and the version tells whether the data is current. An indexCount of 0 means there is
// nothing to draw.
struct GLRenderBackend::GpuMesh {
    Ref<Mesh> mesh;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

GLRenderBackend::GLRenderBackend() {
    // The order of the passes is the order of drawing. Shadow passes come first because lit items
    // sample their maps, and the clear must precede the sky and the items or it would wipe them.
    // Each shadow pass is told which DrawList member to read and which slot it serves.
    passes_.push_back(std::make_unique<GLShadowPass>(&DrawList::shadow, kSunShadowSlot));
    passes_.push_back(std::make_unique<GLShadowPass>(&DrawList::spotShadow, kSpotShadowSlot));
    passes_.push_back(std::make_unique<GLShadowPass>(&DrawList::pointShadow, kPointShadowSlot));
    passes_.push_back(std::make_unique<GLClearPass>());
    passes_.push_back(std::make_unique<GLSkyPass>());
    passes_.push_back(std::make_unique<GLDrawItemsPass>());
    // A core profile refuses to draw without a vertex array bound, even when the shader reads no
    // attributes; FullScreenTriangle binds this one.
    glGenVertexArrays(1, &emptyVao_);
}

// Needs the GL context and SDL's video system to be still alive, as it frees objects of both.
GLRenderBackend::~GLRenderBackend() {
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

// ---- the frame ----

void GLRenderBackend::BeginFrame() {
    // Counts frames for the pruning interval in EndFrame, so each BeginFrame needs its matching
    // EndFrame.
    ++frame_;
    drawCalls_ = 0;
}

void GLRenderBackend::EndFrame() {
    UpdateCursorImage();
    if (frame_ % kPruneInterval == 0) PruneMeshes();
    // Keeps the finished frame's count readable, since drawCalls_ goes back to 0 at the next
    // BeginFrame.
    lastDrawCalls_ = drawCalls_;
    RestoreDefaultState();
}

void GLRenderBackend::ClearScreen() {
    // This clear covers the whole window only while the scissor test is off; DrawView and
    // RestoreDefaultState both leave it off.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Platform::drawableWidth(), Platform::drawableHeight());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GLRenderBackend::DrawView(const DrawList& list, const ViewTarget& target) {
    // Kept in a member so that BindViewTarget can be repeated during the view without being handed
    // the target again.
    view_ = target;
    // Without this, a view that has no shadows of its own would sample the maps of the view drawn
    // before it.
    for (ShadowMap& m : shadowMaps_) m = {};
    BindViewTarget();
    for (auto& pass : passes_) pass->Execute(*this, list);
    // Later clears would otherwise be clipped to this view's rectangle.
    glDisable(GL_SCISSOR_TEST);
}

void GLRenderBackend::BindViewTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer(view_.texture));
    const Rect& vp = view_.viewport;
    int x = static_cast<int>(vp.x), y = static_cast<int>(vp.y);
    // GL rejects negative sizes and a zero size draws nothing, so each side is at least one pixel:
    // a width of 0.6 truncates to 0 and becomes 1.
    int w = std::max(static_cast<int>(vp.width), 1), h = std::max(static_cast<int>(vp.height), 1);
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera covering half
    // the window would clear the other half too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
}

void GLRenderBackend::SetShadowMap(int slot, unsigned texture, const std::vector<Matrix4x4>& worldToMap,
                                   const Vector4& params) {
    // An out-of-range slot is ignored. The entry lasts until the next DrawView resets the slots.
    if (slot >= 0 && slot < kShadowSlots) shadowMaps_[slot] = {texture, worldToMap, params};
}

void GLRenderBackend::Blit(Texture& source, RenderTexture* dest, Shader& shader, Material* material) {
    // Leaves before any state is touched, so a shader that failed to build keeps the destination's
    // old contents.
    if (!shader.glProgram()) return;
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
    // Brings in the shader's blending and culling, and also its depth test, which is why that is
    // switched off once more below.
    ApplyState(shader.source());
    // A full-screen draw never depth-tests, whatever the shader says.
    glDisable(GL_DEPTH_TEST);
    glUseProgram(shader.glProgram());
    if (material) ApplyMaterial(shader, *material);
    // The source is bound after the material because ApplyMaterial puts the material's own main
    // texture on unit 0; the other order would draw that one instead.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.glTexture());
    glUniform1i(shader.UniformLocation("_MainTex"), 0);
    // The lower bound of 1 keeps the divisions below finite for an empty source. A 1280 by 720
    // source gives (1/1280, 1/720, 1280, 720).
    float tw = static_cast<float>(std::max(source.width(), 1)),
          th = static_cast<float>(std::max(source.height(), 1));
    glUniform4f(shader.UniformLocation("_MainTex_TexelSize"), 1.0f / tw, 1.0f / th, tw, th);
    SetTime(shader);
    // The size here is the source's, not the destination's. For a width of 1280 the third
    // component is 1.00078125.
    glUniform4f(shader.UniformLocation("_ScreenParams"), tw, th, 1.0f + 1.0f / tw, 1.0f + 1.0f / th);
    FullScreenTriangle();
}

void GLRenderBackend::Present(Texture& source, const ViewTarget& target, Shader& copy) {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer(target.texture));
    const Rect& vp = target.viewport;
    glViewport(static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.width),
               static_cast<int>(vp.height));
    // Unlike Blit, the shader's own state is not applied: the source simply replaces what is in
    // the viewport. With the depth test off, GL writes no depth either.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The framebuffer, viewport and state are already changed when a missing program ends the call
    // here.
    if (!copy.glProgram()) return;
    glUseProgram(copy.glProgram());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.glTexture());
    glUniform1i(copy.UniformLocation("_MainTex"), 0);
    FullScreenTriangle();
}

void GLRenderBackend::FullScreenTriangle() {
    glBindVertexArray(emptyVao_);
    // No attributes are enabled in this vertex array, so the vertex shader has to work out the
    // three corners itself, for instance from gl_VertexID.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void GLRenderBackend::RestoreDefaultState() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Platform::drawableWidth(), Platform::drawableHeight());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The depth mask also governs glClear, so leaving it off would stop the next ClearScreen from
    // resetting depth.
    glDepthMask(GL_TRUE);
    glUseProgram(0);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void GLRenderBackend::UpdateCursorImage() {
    if (Cursor::imageVersion() == cursorVersion_) return;
    // Recorded before the image is built, so a cursor that cannot be made is not tried again each
    // frame, only when the image changes.
    cursorVersion_ = Cursor::imageVersion();
    Texture2D* t = Cursor::texture();
    SDL_Cursor* next = nullptr;
    // A missing or destroyed texture leaves next null, which selects the system cursor below.
    if (Texture2D::IsAlive(t)) {
        int w = t->width(), h = t->height();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            auto* px = static_cast<uint8_t*>(surface->pixels);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // In an image 32 pixels high, surface row 0 therefore takes texture row 31.
                    Color32 c =
                        t->GetPixels32()[static_cast<size_t>(h - 1 - y) * w + x];  // SDL rows run top-down
                    // The pitch is in bytes and may be larger than w * 4, so rows are stepped by
                    // pitch and not by width.
                    uint8_t* p = px + y * surface->pitch + x * 4;
                    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
                }
            Vector2 hot = Cursor::hotspot();
            // The hotspot must lie inside the image: (40, -3) on a 32 by 32 cursor becomes (31,
            // 0).
            next = SDL_CreateColorCursor(surface, std::clamp(static_cast<int>(hot.x), 0, w - 1),
                                         std::clamp(static_cast<int>(hot.y), 0, h - 1));
            SDL_FreeSurface(surface);
        }
    }
    // The new cursor takes over before the old one is freed, so the one on show is not the one
    // being destroyed.
    SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
    if (cursor_) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor_));
    cursor_ = next;
}

// ---- state and parameters ----

void GLRenderBackend::ApplyState(const ShaderSource& s) {
    // Each switch is set in both directions, on or off, so nothing carries over from the shader
    // used before.
    if (s.zTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface drawn again at exactly the same depth is not rejected.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
    // Our world is left-handed and its clip space maps straight to GL's, so front faces wind clockwise.
    glFrontFace(GL_CW);
    if (s.cullBack)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The blend function is left alone for opaque shaders because GL ignores it while blending is
    // off.
    switch (s.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::AlphaBlend:
            glEnable(GL_BLEND);
            // A source alpha of 0.25 mixes a quarter of the new colour with three quarters of the
            // old.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // The old colour is kept in full and the new one, scaled by its alpha, is added, so
            // the result can only get brighter.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case BlendMode::Multiply:
            glEnable(GL_BLEND);
            // Multiplies new by old: 0.5 drawn over 0.8 leaves 0.4, and white changes nothing.
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
    }
}

// The shader's program must already be in use, because glUniform calls write to the current
// program. These values hold for the whole list, so they are sent once per program switch and not
// per item.
void GLRenderBackend::ApplyFrameUniforms(Shader& shader, const DrawList& list) {
    glUniformMatrix4fv(shader.UniformLocation("u_View"), 1, GL_FALSE, list.view.m);
    glUniformMatrix4fv(shader.UniformLocation("u_Proj"), 1, GL_FALSE, list.projection.m);
    glUniform3f(shader.UniformLocation("u_CameraPos"), list.eye.x, list.eye.y, list.eye.z);
    const DrawEnvironment& env = list.environment;
    glUniform3f(shader.UniformLocation("u_Ambient"), env.ambient.r, env.ambient.g, env.ambient.b);
    glUniform4f(shader.UniformLocation("u_FogColor"), env.fogColor.r, env.fogColor.g, env.fogColor.b,
                env.fogColor.a);
    glUniform4f(shader.UniformLocation("u_FogParams"), env.fogParams.x, env.fogParams.y, env.fogParams.z,
                env.fogParams.w);
    int count = std::min(static_cast<int>(list.lights.size()), kMaxLights);
    glUniform1i(shader.UniformLocation("u_LightCount"), count);
    // With no lights the arrays are not sent and keep their old contents; the count of 0 sent
    // above is what tells the shader.
    if (count > 0) {
        float pos[kMaxLights * 4], dir[kMaxLights * 4], col[kMaxLights * 4];
        for (int i = 0; i < count; ++i) {
            const DrawLight& l = list.lights[i];
            const Vector4* from[] = {&l.position, &l.direction, &l.color};
            // Each light takes four floats in each array, so light 2 starts at index 8.
            float* to[] = {&pos[i * 4], &dir[i * 4], &col[i * 4]};
            for (int k = 0; k < 3; ++k)
                to[k][0] = from[k]->x, to[k][1] = from[k]->y, to[k][2] = from[k]->z, to[k][3] = from[k]->w;
        }
        glUniform4fv(shader.UniformLocation("u_LightPos"), count, pos);
        glUniform4fv(shader.UniformLocation("u_LightDir"), count, dir);
        glUniform4fv(shader.UniformLocation("u_LightColor"), count, col);
    }
    float t = env.time;
    glUniform4f(shader.UniformLocation("_Time"), t / 20.0f, t, t * 2.0f, t * 3.0f);
    // Unlit shaders skip the shadow and cookie uniforms and the texture binds that go with them.
    if (shader.source().lit) ApplyShadowAndCookie(shader, list);
}

// Units above the materials' always hold a texture, so the samplers stay valid
// when the view has no shadow map or cookie.
void GLRenderBackend::ApplyShadowAndCookie(Shader& shader, const DrawList& list) {
    static const char* const kNames[kShadowSlots][3] = {
        {"u_ShadowMatrix0", "u_ShadowParams0", "u_ShadowMap0"},
        {"u_ShadowMatrix1", "u_ShadowParams1", "u_ShadowMap1"},
        {"u_ShadowMatrix2", "u_ShadowParams2", "u_ShadowMap2"}};
    for (int slot = 0; slot < kShadowSlots; ++slot) {
        const ShadowMap& s = shadowMaps_[slot];
        // An empty slot sends no matrices; its negative first parameter below marks it as unused.
        if (!s.worldToMap.empty()) {
            std::vector<float> m;
            // Joins the matrices into one run of floats, 16 for each: a slot with six matrices
            // sends 96 floats as an array of six.
            for (const Matrix4x4& face : s.worldToMap)
                m.insert(m.end(), std::begin(face.m), std::end(face.m));
            glUniformMatrix4fv(shader.UniformLocation(kNames[slot][0]),
                               static_cast<GLsizei>(s.worldToMap.size()), GL_FALSE, m.data());
        }
        // A first parameter of -1 means that the slot has no map in this view.
        glUniform4f(shader.UniformLocation(kNames[slot][1]), s.texture ? s.params.x : -1.0f, s.params.y,
                    s.params.z, s.params.w);
        glActiveTexture(GL_TEXTURE0 + kShadowUnits[slot]);
        glBindTexture(GL_TEXTURE_2D, s.texture ? s.texture : Texture2D::whiteTexture()->glTexture());
        glUniform1i(shader.UniformLocation(kNames[slot][2]), kShadowUnits[slot]);
    }
    // A negative index means no cookie; otherwise it must be a valid position in list.lights.
    const DrawLight* cookie = list.cookieLight >= 0 ? &list.lights[list.cookieLight] : nullptr;
    glUniform1f(shader.UniformLocation("u_CookieLight"),
                cookie ? static_cast<float>(list.cookieLight) : -1.0f);
    glActiveTexture(GL_TEXTURE0 + kCookieUnit);
    glBindTexture(GL_TEXTURE_2D, TextureOrWhite(cookie ? cookie->cookie : nullptr));
    glUniform1i(shader.UniformLocation("u_Cookie"), kCookieUnit);
    if (cookie)
        glUniformMatrix4fv(shader.UniformLocation("u_CookieMatrix"), 1, GL_FALSE, cookie->worldToCookie.m);
    // Makes unit 0 active again so that a later bind does not replace the cookie texture.
    glActiveTexture(GL_TEXTURE0);
}

// The shader's program must be in use. Colours are sent after the plain vectors on purpose, so
// that GetColor's answer has the last word for the two names below.
void GLRenderBackend::ApplyMaterial(Shader& shader, Material& material) {
    for (auto& [name, v] : material.floats()) glUniform1f(shader.UniformLocation(name), v);
    for (auto& [name, v] : material.vectors()) glUniform4f(shader.UniformLocation(name), v.x, v.y, v.z, v.w);
    for (auto& [name, m] : material.matrices())
        glUniformMatrix4fv(shader.UniformLocation(name), 1, GL_FALSE, m.m);
    // Colours that read as white when unset must reach the shader as white.
    for (const char* c : {"_Color", "_TintColor"}) {
        Color col = material.GetColor(c);
        glUniform4f(shader.UniformLocation(c), col.r, col.g, col.b, col.a);
    }
    Vector2 s = material.mainTextureScale(), o = material.mainTextureOffset();
    // Packed as scale in xy and offset in zw.
    glUniform4f(shader.UniformLocation("_MainTex_ST"), s.x, s.y, o.x, o.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, TextureOrWhite(material.mainTexture()));
    glUniform1i(shader.UniformLocation("_MainTex"), 0);
    // Unit 0 holds the main texture, which leaves units 1 to 3: at most three further textures are
    // bound and the rest are passed over.
    int unit = 1;
    for (auto& [name, tex] : material.textures()) {
        if (name == "_MainTex" || unit >= kMaterialTextureUnits) continue;
        int loc = shader.UniformLocation(name);
        // A texture the shader does not use takes no unit, leaving room for the ones it does.
        if (loc < 0) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, TextureOrWhite(tex.get()));
        glUniform1i(loc, unit);
        ++unit;
    }
    glActiveTexture(GL_TEXTURE0);
}

// ---- meshes ----

void GLRenderBackend::DrawMesh(Mesh& mesh, Shader& shader, const Matrix4x4& model, const Color& tint) {
    // Must come before the draw, as it creates or refreshes the buffers and may change the bound
    // vertex array.
    GpuMesh* gpu = Upload(mesh);
    if (gpu->indexCount == 0) return;
    glUniformMatrix4fv(shader.UniformLocation("u_Model"), 1, GL_FALSE, model.m);
    glUniform4f(shader.UniformLocation("u_Tint"), tint.r, tint.g, tint.b, tint.a);
    glBindVertexArray(gpu->vao);
    // The null pointer is an offset of 0 into the index buffer recorded in the vertex array.
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

// Returns the mesh's GL copy, creating it on first use and refilling it when stale. The pointer
// belongs to meshes_ and stays valid until PruneMeshes drops the entry or the backend is
// destroyed.
GLRenderBackend::GpuMesh* GLRenderBackend::Upload(Mesh& mesh) {
    auto& slot = meshes_[mesh.GetInstanceID()];
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &slot->vao);
        glGenBuffers(1, &slot->vbo);
        glGenBuffers(1, &slot->ibo);
        glBindVertexArray(slot->vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
        // Twelve floats make a stride of 48 bytes, with the attributes at bytes 0, 12, 24 and 32.
        // This layout must agree with the fill loop below and with the locations bound in
        // CompileProgram.
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        const int sizes[] = {3, 3, 2, 4};
        size_t offset = 0;
        for (GLuint attribute = 0; attribute < 4; ++attribute) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offset * sizeof(float)));
            offset += sizes[attribute];
        }
    }
    GpuMesh* g = slot.get();
    // The version alone is not enough: a new entry has no mesh yet, and its version of 0 could
    // equal the mesh's own.
    if (g->mesh.get() == &mesh && g->version == mesh.version()) return g;
    g->mesh = &mesh;
    g->version = mesh.version();
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    const auto& c = mesh.colors();
    std::vector<float> data(v.size() * kFloatsPerVertex);
    for (size_t i = 0; i < v.size(); ++i) {
        float* d = &data[i * kFloatsPerVertex];
        // Normals, UVs and colours may be shorter than the vertex list. Missing entries become up,
        // zero and white, so a mesh with positions alone still fills the whole layout.
        Vector3 nn = i < n.size() ? n[i] : Vector3::up;
        Vector2 t = i < uv.size() ? uv[i] : Vector2::zero;
        Color col = i < c.size() ? c[i] : Color::white;
        d[0] = v[i].x, d[1] = v[i].y, d[2] = v[i].z, d[3] = nn.x, d[4] = nn.y, d[5] = nn.z;
        d[6] = t.x, d[7] = t.y, d[8] = col.r, d[9] = col.g, d[10] = col.b, d[11] = col.a;
    }
    const auto& tris = mesh.triangles();
    // Binding the vertex array also brings back its index buffer, so the index upload reaches this
    // mesh. The vertex buffer binding is not part of that state and must be made separately.
    glBindVertexArray(g->vao);
    glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(tris.size() * sizeof(int)), tris.data(),
                 GL_DYNAMIC_DRAW);
    // Counts indices, not triangles: two triangles give 6, the number glDrawElements expects.
    g->indexCount = static_cast<GLsizei>(tris.size());
    return g;
}

void GLRenderBackend::PruneMeshes() {
    // An entry whose mesh is gone has a null reference. erase returns the next element, so the
    // iterator advances by hand only when the entry stays.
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

// ---- textures and programs ----

unsigned GLRenderBackend::SyncTexture(const Texture2D& t, GpuTexture& gpu) {
    // The GL name is made once and kept; later changes refill the same texture, so the returned
    // handle stays the same until ReleaseTexture.
    if (!gpu.texture) glGenTextures(1, &gpu.texture);
    if (gpu.version != t.version()) {
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.GetPixels32().data());
        // Mipmaps are built from the level just uploaded, so this has to follow glTexImage2D.
        if (t.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
        ApplySampler(t, t.mipmaps());
        gpu.version = t.version();
    }
    return gpu.texture;
}

// Overwrites the handles in gpu without freeing them, so it must hold no live objects on entry. On
// failure it logs, releases what was made and leaves gpu empty. Framebuffer 0 is bound on return,
// so a caller in the middle of a view must bind its target again.
bool GLRenderBackend::CreateRenderTarget(const RenderTexture& t, GpuTexture& gpu) {
    glGenTextures(1, &gpu.texture);
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    // The null pointer reserves storage without filling it; the contents are undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampler(t, false);
    glGenFramebuffers(1, &gpu.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    // A depth of 0 makes a colour-only target. Any positive value gives the same 24-bit depth with
    // 8-bit stencil, whatever number was asked for.
    if (t.depth() > 0) {
        glGenRenderbuffers(1, &gpu.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width(), t.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  gpu.depthBuffer);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Debug::LogError("RenderTexture: the GL framebuffer is incomplete");
        ReleaseTexture(gpu);
    }
    return ok;
}

void GLRenderBackend::ReleaseTexture(GpuTexture& gpu) {
    if (gpu.framebuffer) glDeleteFramebuffers(1, &gpu.framebuffer);
    if (gpu.texture) glDeleteTextures(1, &gpu.texture);
    if (gpu.depthBuffer) glDeleteRenderbuffers(1, &gpu.depthBuffer);
    // Zeroed handles make a second release do nothing.
    gpu = {};
}

// Returns 0 when either stage or the link fails, after logging why. Both stages are compiled even
// if the first fails, so one run reports the errors of both.
unsigned GLRenderBackend::CompileProgram(const std::string& name, const ShaderSource& source) {
    GLuint vs = Compile(GL_VERTEX_SHADER, source.vertex, name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, source.fragment, name);
    GLuint program = 0;
    if (vs && fs) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        // Locations take effect at link time, so they are set before glLinkProgram. The numbers 0
        // to 3 match the attribute order in Upload, which lets one vertex array serve every
        // program.
        glBindAttribLocation(program, 0, "a_Position");
        glBindAttribLocation(program, 1, "a_Normal");
        glBindAttribLocation(program, 2, "a_UV");
        glBindAttribLocation(program, 3, "a_Color");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(program, sizeof(log), nullptr, log);
            Debug::LogError("Shader '" + name + "' does not link: " + log);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Runs on success and failure alike. A shader attached to a live program is only marked for
    // deletion and goes away with the program.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return program;
}

void GLRenderBackend::DeleteProgram(unsigned program) {
    glDeleteProgram(program);
}

int GLRenderBackend::UniformLocation(unsigned program, const std::string& name) {
    // Gives -1 for a name the program does not use. GL ignores writes to location -1, which is why
    // most callers here set uniforms without checking.
    return glGetUniformLocation(program, name.c_str());
}
