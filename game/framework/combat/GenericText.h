#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class TextMesh;

// A text on a text mesh: prefix + text + suffix, or one '*' per character.
class GenericText : public ::Behaviour {
  public:
    std::string baseText;
    std::string prefix;
    std::string sufix;
    bool passwordLike = false;
    bool takeTextMeshColor = true;
    int index = -1;
    bool debug = false;
    Ref<::TextMesh> textMesh;
    Color color = Color::blue;

    void Start() override;
    void Update() override;

    void ChangeColor(Color c) { color = c; }
    Color GetColor() const { return color; }
};
