/*
 * Snapshots a mesh's vertices and normals and writes them back on request; a null mesh leaves both
 * steps without effect.
 */
#include "game/player/MeshContainer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MeshContainer) {
    FIELDS(mesh, vertices, normals);
}

MeshContainer::MeshContainer(Mesh* source) : mesh(source) {
    if (!source) return;
    vertices = source->vertices();
    normals = source->normals();
}

void MeshContainer::RestoreMesh() const {
    if (!mesh) return;
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
}
