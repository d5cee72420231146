#include "game/framework/foundation/GuiScore.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(GuiScore, GuiGeneric) {
    type.Field("scaleAnimation", &GuiScore::scaleAnimation)
        .Field("inverseAnimation", &GuiScore::inverseAnimation)
        .Field("textComponent", &GuiScore::textComponent)
        .Field("baseScale", &GuiScore::baseScale)
        .Field("scaleSpline", &GuiScore::scaleSpline);
}
