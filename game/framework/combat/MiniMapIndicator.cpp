#include "game/framework/combat/MiniMapIndicator.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/framework/combat/MiniMapHandler.h"

REGISTER_COMPONENT(MiniMapIndicator, GenericIndicator) {
    FIELDS(indicatorTexture, indicatorSize, miniMapHandler, indicatorImage);
}
