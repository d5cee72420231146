/*
 * Paints the sky as one full-screen triangle, and returns without drawing unless the camera clears
 * to the skybox and the list has a sky material and a shader with a GL program. Uniforms go up in
 * layers: built-in defaults, then the material's own values, then the matrix, tint and sun taken
 * from the draw list. A later layer overwrites an earlier one, so the order matters.
 */
#include "engine/render/GLSkyPass.h"

#include "engine/platform/GL.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace {

// Values a sky material leaves unset; set before the material's own each draw.
void ApplyDefaults(Shader& shader) {
    glUniform4f(shader.UniformLocation("_GroundColor"), 0.37f, 0.35f, 0.34f, 1.0f);
    glUniform4f(shader.UniformLocation("_TopColor"), 0.25f, 0.45f, 0.85f, 1.0f);
    glUniform4f(shader.UniformLocation("_HorizonColor"), 0.8f, 0.88f, 0.95f, 1.0f);
    glUniform4f(shader.UniformLocation("_BottomColor"), 0.3f, 0.3f, 0.3f, 1.0f);
    glUniform1f(shader.UniformLocation("_Exposure"), 1.0f);
    glUniform1f(shader.UniformLocation("_SunSize"), 0.04f);
}

// Eye directions from clip space: the view without its translation, inverted.
Matrix4x4 ClipToDirection(const DrawList& list) {
    Matrix4x4 rotation = list.view;
    // Column 3 holds the view's translation; resetting it keeps the sky from shifting as the
    // camera moves.
    rotation.SetColumn(3, Vector4(0, 0, 0, 1));
    return (list.projection * rotation).inverse();
}

}  // namespace

void GLSkyPass::Execute(GLRenderBackend& gl, const DrawList& list) {
    const DrawSky& sky = list.sky;
    if (list.clearFlags != CameraClearFlags::Skybox || !sky.material || !sky.shader) return;
    Shader& shader = *sky.shader;
    if (!shader.glProgram()) return;
    glUseProgram(shader.glProgram());
    gl.ApplyState(shader.source());
    // Set after ApplyState, so these win over whatever state the shader's source asked for.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    ApplyDefaults(shader);
    gl.ApplyMaterial(shader, *sky.material);
    Matrix4x4 toDirection = ClipToDirection(list);
    glUniformMatrix4fv(shader.UniformLocation("u_ClipToDirection"), 1, GL_FALSE, toDirection.m);
    glUniform4f(shader.UniformLocation("u_SkyTint"), sky.tint.r, sky.tint.g, sky.tint.b, sky.tint.a);
    glUniform3f(shader.UniformLocation("u_SunDir"), sky.sunDirection.x, sky.sunDirection.y,
                sky.sunDirection.z);
    glUniform3f(shader.UniformLocation("u_SunColor"), sky.sunColor.r, sky.sunColor.g, sky.sunColor.b);
    gl.FullScreenTriangle();
    // Depth writes go back on because later depth clears and draws obey this mask.
    glDepthMask(GL_TRUE);
}
