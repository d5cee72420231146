#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Font.h"

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };

// Text in the world, drawn from a built-in stroke font (printable ASCII;
// rich-text tags are stripped). One font-size unit is a tenth of a world
// unit times characterSize, so size 10 gives letters one unit high.
class TextMesh : public Component {
  public:
    std::string text;
    Ref<Font> font;
    int fontSize = 0;  // 0: 13
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    float offsetZ = 0.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    Color color = Color::white;
    bool richText = true;
    float tabSize = 4.0f;

    // Local-space quads of the current text, rebuilt when it changes.
    Mesh* BuildMesh();
    static std::vector<TextMesh*> allTextMeshes();
    void OnEnable() override;
    void OnDisable() override;

  private:
    Ref<Mesh> mesh_;
    std::string builtText_;
    int builtKey_ = -1;
};
