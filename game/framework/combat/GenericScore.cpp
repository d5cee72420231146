#include "game/framework/combat/GenericScore.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"

REGISTER_COMPONENT(GenericScore, Behaviour) {
    FIELDS(prefix, valor, manual, textMesh, takeTextMeshColor, debug, childScore);
}
