#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

Matrix4x4 SkinnedMeshRenderer::renderMatrix() const {
    // The mesh is authored relative to its own object; the root bone only matters for culling.
    return transform()->localToWorldMatrix();
}

REGISTER_COMPONENT(SkinnedMeshRenderer, Renderer) {
    FIELDS(sharedMesh, bones, rootBone, updateWhenOffscreen);
}
