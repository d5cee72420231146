#include "game/framework/combat/GenericText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"

REGISTER_COMPONENT(GenericText, Behaviour) {
    FIELDS(baseText, prefix, sufix, passwordLike, takeTextMeshColor, index, debug, textMesh, color);
}
