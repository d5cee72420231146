#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"

class MeshFilter;

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
  public:
    Mesh* renderMesh() const override;

  private:
    // The draw lists ask for the mesh of every renderer several times a frame; the filter
    // is found again only when the object's components change.
    mutable MeshFilter* filter_ = nullptr;
    mutable uint32_t filterVersion_ = ~uint32_t{0};
};
