/*
 * Walks the items in list order, remembering the bound shader and material so that their state is
 * sent again only after a change.
 */
#include "engine/render/GLDrawItemsPass.h"

#include "engine/platform/GL.h"
#include "engine/render/DrawList.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Shader.h"

void GLDrawItemsPass::Execute(GLRenderBackend& gl, const DrawList& list) {
    Shader* boundShader = nullptr;
    Material* boundMaterial = nullptr;
    for (const DrawItem& item : list.items) {
        if (item.shader != boundShader) {
            GLuint program = item.shader->glProgram();
            // The bound pair is left as it was, since nothing has been switched yet.
            if (!program) continue;
            glUseProgram(program);
            gl.ApplyState(item.shader->source());
            gl.ApplyFrameUniforms(*item.shader, list);
            boundShader = item.shader;
            // Uniform values belong to a program, so a material shared by two shaders must be sent
            // again after the switch.
            boundMaterial = nullptr;
        }
        if (item.material != boundMaterial) {
            gl.ApplyMaterial(*item.shader, *item.material);
            boundMaterial = item.material;
        }
        glUniform1f(item.shader->UniformLocation("u_ReceiveShadows"), item.receiveShadows ? 1.0f : 0.0f);
        gl.DrawMesh(*item.mesh, *item.shader, item.model, item.tint);
    }
    glBindVertexArray(0);
}
