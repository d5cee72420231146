#include "game/framework/combat/GenericScore.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"

REGISTER_COMPONENT(GenericScore, Behaviour) {
    type.Field("prefix", &GenericScore::prefix)
        .Field("valor", &GenericScore::valor)
        .Field("manual", &GenericScore::manual)
        .Field("textMesh", &GenericScore::textMesh)
        .Field("takeTextMeshColor", &GenericScore::takeTextMeshColor)
        .Field("debug", &GenericScore::debug)
        .Field("childScore", &GenericScore::childScore);
}
