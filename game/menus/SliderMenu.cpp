#include "game/menus/SliderMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

REGISTER_COMPONENT(SliderMenu, Behaviour) {
    FIELDS(YourCanvas, SlidesInView, ShowButtons, ButtonSprite, SlidesNamePrefix, PreviousSlideColor,
           ActiveSlideColor, NextSlideColor, Enable_Show_ScrollBar, HorizontalScrollBar, k, ButtonClicked,
           Background, ScrollContent, LevelThumbnails, Element_Width, Element_Height, Element_Margin,
           Element_Scale, Transition_In, Transition_Out, DesktopPlatform, n, ScrollSteps);
}
