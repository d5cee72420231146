#include "game/menus/ProgressBarScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(ProgressBarScript, Behaviour) {
    FIELDS(slider, maxWidth, slender, lose);
}
