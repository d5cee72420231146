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
};
