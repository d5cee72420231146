#pragma once

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
  public:
    Ref<Mesh> sharedMesh;

    // This object's own copy of the mesh, made on first use, so edits (dents)
    // do not reach other objects sharing the mesh.
    Mesh* mesh();
    void SetMesh(Mesh* mesh);
    void SetSharedMesh(Mesh* mesh) { sharedMesh = mesh; }

  private:
    Ref<Mesh> ownMesh_;
};
