#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class Canvas;
class GameObject;
class RectTransform;
class Scrollbar;
class Sprite;

// Scrolling list of level thumbnails.
class SliderMenu : public ::Behaviour {
  public:
    Ref<::Canvas> YourCanvas;
    int SlidesInView = 0;
    bool ShowButtons = false;
    Ref<::Sprite> ButtonSprite;
    std::string SlidesNamePrefix = "Button 0";
    Color PreviousSlideColor = Color(1.0f, 1.0f, 1.0f, 255.0f);
    Color ActiveSlideColor = Color(1.0f, 1.0f, 1.0f, 255.0f);
    Color NextSlideColor = Color(1.0f, 1.0f, 1.0f, 255.0f);
    bool Enable_Show_ScrollBar = false;
    Ref<::Scrollbar> HorizontalScrollBar;
    // The target scroll position.
    float k = 0.0f;
    bool ButtonClicked = false;
    Ref<::Sprite> Background;
    Ref<::RectTransform> ScrollContent;
    std::vector<Ref<::GameObject>> LevelThumbnails;
    float Element_Width = 0.0f;
    float Element_Height = 0.0f;
    float Element_Margin = 0.0f;
    float Element_Scale = 0.0f;
    float Transition_In = 0.0f;
    float Transition_Out = 0.0f;
    bool DesktopPlatform = false;
    float n = 0.0f;
    float ScrollSteps = 0.0f;

    // One slide's span in the content, the unit of the start position.
    static constexpr float kSlidePitch = 400.0f;
    // The content's start position on level list `map` (0 to 5) for a stored "LevelUnlock": the newest
    // playable level of the map in view, never scrolled past the list's first or tenth slide.
    static float StartOffset(int map, int levelUnlock);

    void Start() override;
    void Update() override;

    void NextButton();
    void PreviousButton();
    void ContentDrag();

  private:
    // The slide whose slot (s (i - 0.5), min(1, s (i + 0.5))] holds `position`; -1 when none does.
    int SlotOf(float position) const;
    float SlotCentre(int slot) const { return ScrollSteps * static_cast<float>(slot); }
    float scrollValue() const;
    void SetScrollValue(float v);
    void ScrollToStartOfList();
    void SizeSlides();
    void EaseSlideScales(int centred);
    void PlaceContent();
};
