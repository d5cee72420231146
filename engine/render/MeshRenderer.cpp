#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

Mesh* MeshRenderer::renderMesh() const {
    MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.get() : nullptr;
}

REGISTER_COMPONENT(MeshRenderer, Renderer) {}
