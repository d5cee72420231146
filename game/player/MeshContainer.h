#pragma once

#include <vector>

#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// Copy of a mesh's vertices and normals that can be written back.
class MeshContainer {
  public:
    Ref<Mesh> mesh;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;

    MeshContainer() = default;
    // Keeps the mesh and copies of its vertices and normals.
    explicit MeshContainer(Mesh* source);
    // Writes the stored vertices and normals back into the mesh.
    void RestoreMesh() const;
};
