#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

class Canvas;
class RectTransform;
class UIPainter;

// A visible canvas element. `color` is its own colour; cross-fades (used by
// selectables for their state colours, and by scripts) multiply on top of it.
// Raycast targets take pointer events for the object they sit on.
class Graphic : public Behaviour {
  public:
    Color color = Color::white;
    bool raycastTarget = true;

    void Awake() override;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Fades the drawn tint's alpha (or colour) to the target over `duration`
    // seconds of scaled or unscaled time; 0 applies at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    const Color& crossFadeTint() const { return tint_; }
    void AdvanceCrossFade(float deltaTime, float unscaledDeltaTime);

    // Draws with `tint` (the canvas groups' alpha, already combined) applied.
    virtual void Paint(UIPainter& painter, const Color& tint) const;
    // The colour that reaches the screen before canvas groups.
    Color drawColor() const;

    static void Reflect(TypeBuilder<Graphic>& type);

  private:
    Color tint_ = Color::white;
    Color fadeFrom_ = Color::white;
    Color fadeTo_ = Color::white;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fadeUnscaled_ = true;
};
