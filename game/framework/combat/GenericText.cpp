/*
 * Rewrites the mesh's text and color from its own fields on every update, so direct edits of the
 * mesh do not last.
 */
#include "game/framework/combat/GenericText.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(GenericText, Behaviour) {
    FIELDS(baseText, prefix, sufix, passwordLike, takeTextMeshColor, index, debug, textMesh, color);
}

void GenericText::Start() {
    textMesh = GetComponent<TextMesh>();
    // Read once, so a later ChangeColor holds.
    if (takeTextMeshColor && textMesh) color = textMesh->color;
}

void GenericText::Update() {
    if (debug) Debug::Log("text: " + baseText);
    if (!textMesh) return;
    // The masked form also drops prefix and suffix: "abc" shows as "***".
    textMesh->text = passwordLike ? std::string(baseText.size(), '*') : prefix + baseText + sufix;
    textMesh->color = color;
    if (auto* renderer = GetComponent<Renderer>())
        if (Material* material = renderer->material()) material->SetColor(color);
}
