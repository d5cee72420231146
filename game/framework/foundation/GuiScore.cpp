#include "game/framework/foundation/GuiScore.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(GuiScore, GuiGeneric) {
    FIELDS(scaleAnimation, inverseAnimation, textComponent, baseScale, scaleSpline);
}
