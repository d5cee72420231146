#include "game/player/MeshContainer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MeshContainer) {
    FIELDS(mesh, vertices, normals);
}
