/*
 * Renders depth as a light sees it into a texture and hands that texture, with the matrices that
 * find a world point in it, to the back end for the lit shaders. Execute makes sure the map has
 * the right size, draws the casters once or once per face, then binds the view's target again
 * before it registers the map. The framebuffer and texture stay between frames and are remade only
 * when the size changes. Once a framebuffer has come out incomplete, the pass draws nothing more.
 */
#include "engine/render/GLShadowPass.h"

#include "engine/platform/GL.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Shader.h"
#include "engine/services/Debug.h"

namespace {

constexpr const char* kCasterShader = "Hidden/ShadowCaster";
// Slope-scaled depth offset of the casters: keeps lit faces from shadowing themselves.
constexpr float kSlopeBias = 2.0f;
constexpr float kConstantBias = 4.0f;
// A point light's six faces lie in one map, three across and two up.
constexpr int kFaceColumns = 3;
constexpr int kFaceRows = 2;

// From clip space (-1…1) to the map's texture coordinates and depth (0…1).
const Matrix4x4 kClipToTexture =
    Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) * Matrix4x4::Scale({0.5f, 0.5f, 0.5f});

}  // namespace

// This makes GL calls, so the context must still be current when the pass is destroyed.
GLShadowPass::~GLShadowPass() {
    ReleaseMap();
}

void GLShadowPass::ReleaseMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depthTexture_) glDeleteTextures(1, &depthTexture_);
    framebuffer_ = depthTexture_ = 0;
    width_ = height_ = 0;
}

bool GLShadowPass::EnsureMap(int width, int height) {
    if (failed_) return false;
    if (depthTexture_ && width == width_ && height == height_) return true;
    ReleaseMap();
    glGenTextures(1, &depthTexture_);
    glBindTexture(GL_TEXTURE_2D, depthTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Depth textures filter only by nearest texel in GLES 3; the soft mode filters in the shader.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_, 0);
    GLenum none = GL_NONE;
    // The framebuffer has no colour attachment, so colour drawing and reading are switched off to
    // let it count as complete.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError("Shadows: the depth framebuffer is incomplete; shadows are off");
        ReleaseMap();
        failed_ = true;
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void GLShadowPass::Execute(GLRenderBackend& gl, const DrawList& list) {
    const DrawShadow& shadow = list.*shadow_;
    if (!shadow.enabled()) return;
    Shader* caster = Shader::Find(kCasterShader);
    bool faces = !shadow.faceViews.empty();
    int res = shadow.resolution;
    // The shader is tested first, so no map is allocated until there is a program to draw with.
    if (!caster || !caster->glProgram() ||
        !EnsureMap(faces ? res * kFaceColumns : res, faces ? res * kFaceRows : res))
        return;
    // A scissor left on would clip the clear below, and a depth mask left off would keep it from
    // writing.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(caster->glProgram());
    // Goes before the culling and offset calls below, so that those have the last word over the
    // shader's own state.
    gl.ApplyState(caster->source());
    // Both faces cast: open meshes (planes, quads) and thin walls leave no holes.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kConstantBias);
    glUniformMatrix4fv(caster->UniformLocation("u_Proj"), 1, GL_FALSE, shadow.projection.m);
    std::vector<Matrix4x4> worldToMap;
    if (faces) {
        for (size_t f = 0; f < shadow.faceViews.size(); ++f) {
            // Face 4 gets column 1, row 1: with res 512 its tile starts at (512, 512) in a 1536 ×
            // 1024 map.
            int col = static_cast<int>(f) % kFaceColumns, row = static_cast<int>(f) / kFaceColumns;
            glViewport(col * res, row * res, res, res);
            DrawCasters(gl, shadow, *caster, shadow.faceViews[f]);
            Matrix4x4 tile = Matrix4x4::Translate({static_cast<float>(col) / kFaceColumns,
                                                   static_cast<float>(row) / kFaceRows, 0.0f}) *
                             Matrix4x4::Scale({1.0f / kFaceColumns, 1.0f / kFaceRows, 1.0f});
            // Read right to left: world to the face's view, to clip space, to 0…1, then into the
            // tile. Face 4 ends up in x 1/3…2/3 and y 1/2…1.
            worldToMap.push_back(tile * kClipToTexture * shadow.projection * shadow.faceViews[f]);
        }
    } else {
        DrawCasters(gl, shadow, *caster, shadow.view);
        worldToMap.push_back(kClipToTexture * shadow.projection * shadow.view);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    gl.BindViewTarget();
    // A box is 2 / projection(0,0) metres wide over a face's texels; a cone
    // is that wide one metre from the light.
    float texelWorld = 2.0f / (shadow.projection(0, 0) * static_cast<float>(res));
    // The pass still owns the texture and deletes it itself. As an example of the texel size, a
    // projection(0,0) of 0.05 and 2048 texels give 2 / 102.4, about 0.02 metres.
    gl.SetShadowMap(slot_, depthTexture_, worldToMap,
                    Vector4(static_cast<float>(shadow.lightIndex), shadow.strength, shadow.soft ? 1.0f : 0.0f,
                            texelWorld));
}

void GLShadowPass::DrawCasters(GLRenderBackend& gl, const DrawShadow& shadow, Shader& caster,
                               const Matrix4x4& view) {
    glUniformMatrix4fv(caster.UniformLocation("u_View"), 1, GL_FALSE, view.m);
    for (const DrawItem& item : shadow.casters) gl.DrawMesh(*item.mesh, caster, item.model, Color::white);
}
