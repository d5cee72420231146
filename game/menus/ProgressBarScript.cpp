#include "game/menus/ProgressBarScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ProgressBarScript, Behaviour) {
    type.Field("slider", &ProgressBarScript::slider)
        .Field("maxWidth", &ProgressBarScript::maxWidth)
        .Field("slender", &ProgressBarScript::slender)
        .Field("lose", &ProgressBarScript::lose);
}
