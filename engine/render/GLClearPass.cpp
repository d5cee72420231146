/*
 * Turns the list's clear flags into a glClear mask and clears the bound target to the background
 * colour.
 */
#include "engine/render/GLClearPass.h"

#include "engine/platform/GL.h"
#include "engine/render/DrawList.h"

void GLClearPass::Execute(GLRenderBackend&, const DrawList& list) {
    // glClear obeys the depth mask, so a preceding shader without depth writes would otherwise
    // keep the old depth.
    glDepthMask(GL_TRUE);
    GLbitfield clear = 0;
    switch (list.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Depth:
            clear = GL_DEPTH_BUFFER_BIT;
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    const Color& bg = list.background;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    if (clear) glClear(clear);
}
