#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Shader.h"

class Material;

// Fades materials out, then tells its object.
class Fade : public ::Behaviour {
  public:
    // Replacement cache shared by all faders.
    static inline std::map<const ::Shader*, Ref<::Shader>> replacementShaders;
    static inline std::vector<std::string> colorPropertyNameCandidates = {"_Color", "_TintColor"};

    std::vector<Ref<::Material>> materials;
    float waitTime = 0.0f;
    float fadeTime = 4.0f;
    bool replaceShaders = true;

    void Start() override;

    // The see-through version of `shader` ("Transparent/" + its name less a leading "Mobile/"), or none;
    // each answer is remembered for every fader.
    static ::Shader* GetReplacementFor(const ::Shader* shader);

  private:
    Routine FadeOut();
};
