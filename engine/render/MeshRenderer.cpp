/*
 * Supplies the mesh to draw from the object's MeshFilter.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"

Mesh* MeshRenderer::renderMesh() const {
    GameObject* go = gameObject();
    if (!go) return nullptr;
    if (filterVersion_ != go->componentsVersion()) {
        filter_ = go->GetComponent<MeshFilter>();
        filterVersion_ = go->componentsVersion();
    }
    // A missing filter is cached too, but sharedMesh is read on each call, so swapping meshes
    // needs no version change.
    return filter_ ? filter_->sharedMesh.get() : nullptr;
}

REGISTER_COMPONENT(MeshRenderer, Renderer) {}
