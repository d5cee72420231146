#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class MaskHelper;

// The icon a minimap item creates on the map: starts transparent, fades in after `delay`, can show a
// circle area under the map's mask, an info text, and a death icon for `DestroyIn` seconds before it goes.
class IconItem : public Behaviour {
  public:
    float DestroyIn = 5.0f;
    Ref<Image> TargetGrapihc;
    Ref<RectTransform> CircleAreaRect;
    Ref<Sprite> DeathIcon;
    Ref<Text> InfoText;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Animator> Anim;
    Ref<Canvas> canvasobj;
    Ref<Canvas> activecanvas;
    float delay = 0.1f;
    Ref<::MaskHelper> MaskHelper;
    bool open = false;

    static constexpr int kObjectiveSortingOrder = 112;

    void Awake() override;
    void DestroyIcon(bool inmediate);
    void DestroyIcon(bool inmediate, Sprite* death);
    void SetIcon(Sprite* icon);
    // Shows the circle area, sized by `radius`, under the mask; null when the icon has none.
    RectTransform* SetCircleArea(float radius, const Color& color);
    void HideCircleArea();
    void InfoItem();
    void GetInfoItem(const std::string& text);
    void DelayStart(float v);
    // Draws the icon above the others (an objective).
    void SetObjective();
    Routine FadeIn();
};
