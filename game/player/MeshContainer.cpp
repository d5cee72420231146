#include "game/player/MeshContainer.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(MeshContainer) {
    type.Field("mesh", &MeshContainer::mesh)
        .Field("vertices", &MeshContainer::vertices)
        .Field("normals", &MeshContainer::normals);
}
