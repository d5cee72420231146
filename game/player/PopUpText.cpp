/*
 * Both functions look up the TextMesh on the given object. A null object and an object without
 * that component are treated alike: Set returns false and Get an empty string.
 */
#include "game/player/PopUpText.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"

bool PopUpText::Set(GameObject* popup, const std::string& text) {
    TextMesh* mesh = popup ? popup->GetComponent<TextMesh>() : nullptr;
    if (!mesh) return false;
    mesh->text = text;
    return true;
}

std::string PopUpText::Get(GameObject* popup) {
    TextMesh* mesh = popup ? popup->GetComponent<TextMesh>() : nullptr;
    return mesh ? mesh->text : std::string();
}
