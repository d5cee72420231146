#include "game/framework/foundation/NormalMaterial.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(NormalMaterial, GuiGeneric) {
    FIELDS(material);
}
