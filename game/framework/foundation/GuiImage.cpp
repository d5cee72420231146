#include "game/framework/foundation/GuiImage.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

REGISTER_COMPONENT(GuiImage, GuiGeneric) {
    FIELDS(imageComponent, rawImageComponent);
}
