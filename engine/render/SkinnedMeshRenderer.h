#pragma once

#include <vector>

#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

// A character mesh. Our characters are built from rigid parts moved by clips,
// so the mesh is drawn whole at the object (or root bone) without skinning.
class SkinnedMeshRenderer : public Renderer {
  public:
    Ref<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;

    Mesh* renderMesh() const override { return sharedMesh.get(); }
    Matrix4x4 renderMatrix() const override;
};
