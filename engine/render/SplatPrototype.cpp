// The terrain's splat layer lives with the terrain data (engine/terrain), which does not
// know the texture type; its fields are registered here, where Texture2D is known.
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/terrain/TerrainData.h"

REGISTER_STRUCT(SplatPrototype) {
    FIELDS(texture, tileSize, tileOffset);
}
