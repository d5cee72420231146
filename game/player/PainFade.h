#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

class GameObject;
class GUITexture;
class Texture;

// A full-screen colour overlay on painFadeObj that fades out, then removes this component's object.
class PainFade : public Behaviour {
  public:
    Ref<GameObject> painFadeObj;

    // Shows `fadeTexture` tinted with `colour` and fades it out over `fadeLength` seconds.
    void FadeIn(Color colour, Texture* fadeTexture, float fadeLength);
    // The same, from white at full alpha, once the player's low-life state has passed.
    void FadeInlowlife(Color colour, Texture* fadeTexture, float fadeLength);

  private:
    GUITexture* ShowOverlay(Texture* fadeTexture);
    Routine Fade(GUITexture* overlay, Color colour, float fadeLength, bool waitForLowLife);
};
