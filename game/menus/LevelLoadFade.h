#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

class Image;

// Full-screen image that hides a freshly loaded scene behind black, then fades it in and switches
// itself off.
class LevelLoadFade : public ::Behaviour {
  public:
    Ref<::Image> imagetexture;
    // Red, green and blue are the fade colour; the fade writes the alpha.
    Color tempColor = Color(0.0f, 0.0f, 0.0f, 0.0f);

    void OnEnable() override;

  private:
    Routine FadeIn();
};
