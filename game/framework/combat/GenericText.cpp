#include "game/framework/combat/GenericText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/TextMesh.h"

REGISTER_COMPONENT(GenericText, Behaviour) {
    type.Field("baseText", &GenericText::baseText)
        .Field("prefix", &GenericText::prefix)
        .Field("sufix", &GenericText::sufix)
        .Field("passwordLike", &GenericText::passwordLike)
        .Field("takeTextMeshColor", &GenericText::takeTextMeshColor)
        .Field("index", &GenericText::index)
        .Field("debug", &GenericText::debug)
        .Field("textMesh", &GenericText::textMesh)
        .Field("color", &GenericText::color);
}
