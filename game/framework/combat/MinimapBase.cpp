#include "game/framework/combat/MinimapBase.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(MinimapBase, Behaviour) {
    FIELDS(actualRect);
}
