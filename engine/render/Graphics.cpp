/*
 * Passes blits, mesh draws and the draw-call query on to the current RenderPipeline. When there is
 * no pipeline instance, blits and meshes are dropped silently and the call count reads 0, so
 * callers need no check.
 */
#include "engine/render/Graphics.h"

#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"

void Graphics::Blit(Texture* source, RenderTexture* dest, Material* material, int) {
    if (RenderPipeline* p = RenderPipeline::instance()) p->Blit(source, dest, material);
}

void Graphics::Blit(Texture* source, Material* material) {
    Blit(source, nullptr, material);
}

void Graphics::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer) {
    if (RenderPipeline* p = RenderPipeline::instance()) p->drawLists().Queue(mesh, matrix, material, layer);
}

int Graphics::drawCallsLastFrame() {
    RenderPipeline* p = RenderPipeline::instance();
    return p ? p->drawCallsLastFrame() : 0;
}
