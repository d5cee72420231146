#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class MaskHelper;

// The icon a minimap item creates on the map.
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
};
