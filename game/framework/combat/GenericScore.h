#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class TextMesh;

// A number on a text mesh; with a child "Decimals" the whole part shows here and the hundredths there.
class GenericScore : public ::Behaviour {
  public:
    static inline const std::string DECIMAL_CHILD_NAME = "Decimals";

    std::string prefix;
    float valor = 0.0f;
    bool manual = false;
    Ref<::TextMesh> textMesh;
    bool takeTextMeshColor = false;
    bool debug = false;
    Ref<::GenericScore> childScore;

    void Start() override;
    void Update() override;

  private:
    void ShowSplit();
};
