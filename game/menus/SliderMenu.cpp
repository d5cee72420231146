#include "game/menus/SliderMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

REGISTER_COMPONENT(SliderMenu, Behaviour) {
    type.Field("YourCanvas", &SliderMenu::YourCanvas)
        .Field("SlidesInView", &SliderMenu::SlidesInView)
        .Field("ShowButtons", &SliderMenu::ShowButtons)
        .Field("ButtonSprite", &SliderMenu::ButtonSprite)
        .Field("SlidesNamePrefix", &SliderMenu::SlidesNamePrefix)
        .Field("PreviousSlideColor", &SliderMenu::PreviousSlideColor)
        .Field("ActiveSlideColor", &SliderMenu::ActiveSlideColor)
        .Field("NextSlideColor", &SliderMenu::NextSlideColor)
        .Field("Enable_Show_ScrollBar", &SliderMenu::Enable_Show_ScrollBar)
        .Field("HorizontalScrollBar", &SliderMenu::HorizontalScrollBar)
        .Field("k", &SliderMenu::k)
        .Field("ButtonClicked", &SliderMenu::ButtonClicked)
        .Field("Background", &SliderMenu::Background)
        .Field("ScrollContent", &SliderMenu::ScrollContent)
        .Field("LevelThumbnails", &SliderMenu::LevelThumbnails)
        .Field("Element_Width", &SliderMenu::Element_Width)
        .Field("Element_Height", &SliderMenu::Element_Height)
        .Field("Element_Margin", &SliderMenu::Element_Margin)
        .Field("Element_Scale", &SliderMenu::Element_Scale)
        .Field("Transition_In", &SliderMenu::Transition_In)
        .Field("Transition_Out", &SliderMenu::Transition_Out)
        .Field("DesktopPlatform", &SliderMenu::DesktopPlatform)
        .Field("n", &SliderMenu::n)
        .Field("ScrollSteps", &SliderMenu::ScrollSteps);
}
