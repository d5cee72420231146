#pragma once

#include "engine/render/Renderer.h"

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
  public:
    Mesh* renderMesh() const override;
};
