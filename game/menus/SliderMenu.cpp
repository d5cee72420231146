/*
 * Scrolls a row of level thumbnails, using the scroll bar's value from 0 to 1 as the shared
 * position. Start places the content for the stored unlock, turns that place into a bar value and
 * copies it to the target `k`. After that the flow reverses: Update eases the bar value, scales
 * the slides by it and places the content from it last. The buttons only move `k` and raise
 * ButtonClicked; a drag clears the flag and makes the current position the target.
 */
#include "game/menus/SliderMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Input.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/StoreKeys.h"
#include "game/menus/Menu.h"

REGISTER_COMPONENT(SliderMenu, Behaviour) {
    FIELDS(YourCanvas, SlidesInView, ShowButtons, ButtonSprite, SlidesNamePrefix, PreviousSlideColor,
           ActiveSlideColor, NextSlideColor, Enable_Show_ScrollBar, HorizontalScrollBar, k, ButtonClicked,
           Background, ScrollContent, LevelThumbnails, Element_Width, Element_Height, Element_Margin,
           Element_Scale, Transition_In, Transition_Out, DesktopPlatform, n, ScrollSteps);
    METHODS(NextButton, PreviousButton, ContentDrag);
}

namespace {

constexpr int kLevelsPerMap = 10;
constexpr int kTenLevelMaps = 6;
// Per-frame easing of the scroll position toward a slide or toward the buttons' target.
constexpr float kSnapEase = 0.1f;
constexpr const char* kBackgroundObject = "Background";

int MapOfLevelList(std::string_view scene) {
    for (int map = 0; map < kTenLevelMaps; ++map)
        if (Menu::LevelListOf(map) == scene) return map;
    return -1;
}

}  // namespace

float SliderMenu::StartOffset(int map, int levelUnlock) {
    const float lastSlide = -kSlidePitch * (kLevelsPerMap - 1);
    if (levelUnlock >= kLevelsPerMap * map + kLevelsPerMap + 1) return lastSlide;
    // Level 15 on map 1 gives 400 + 4000 - 6000 = -1600, the fifth slide. From level 21 on, that
    // map is finished and the branch above answers -3600, its tenth slide.
    const float h = kSlidePitch + kLevelsPerMap * kSlidePitch * static_cast<float>(map) -
                    kSlidePitch * static_cast<float>(levelUnlock);
    // A list whose first level is not yet playable opens at its first slide, not scrolled off screen.
    return std::min(h, 0.0f);
}

void SliderMenu::Start() {
    // Has to come first: the bar value below is worked out from the content's x. At -1600 with ten
    // slides it is 1600 / (9 * 400) = 4/9.
    ScrollToStartOfList();
    if (GameObject* backdrop = GameObject::Find(kBackgroundObject); backdrop && Background)
        if (auto* image = backdrop->GetComponent<Image>()) image->sprite = Background;
    SizeSlides();
    n = static_cast<float>(LevelThumbnails.size()) - 1.0f;
    // A list of one slide (or none) has nowhere to scroll: every position is its first slide.
    ScrollSteps = n > 0.0f ? 1.0f / n : 0.0f;
    if (ScrollContent && HorizontalScrollBar && n > 0.0f)
        SetScrollValue(-ScrollContent->anchoredPosition().x / (n * kSlidePitch));
    // The buttons step from the slide shown, not from the first one.
    k = scrollValue();
}

void SliderMenu::ScrollToStartOfList() {
    const int map = MapOfLevelList(SceneManager::GetActiveScene().name);
    // A scene that is not one of the six lists keeps the content where the scene put it.
    if (map < 0 || !ScrollContent) return;
    ScrollContent->SetAnchoredPosition(
        Vector2(StartOffset(map, KeyValueStore::GetInt(StoreKeys::kLevelUnlock)), 0.0f));
}

void SliderMenu::SizeSlides() {
    for (const Ref<GameObject>& slide : LevelThumbnails)
        if (slide)
            if (auto* rect = slide->GetComponent<RectTransform>())
                rect->SetSizeDelta(Vector2(Element_Width, Element_Height));
    // Two slide widths are added to the count, so ten slides of 360 with margins of 20 make 400 *
    // 12 = 4800.
    if (ScrollContent)
        ScrollContent->SetSizeDelta(
            Vector2((Element_Width + 2.0f * Element_Margin) * static_cast<float>(LevelThumbnails.size() + 2),
                    Element_Height));
}

void SliderMenu::Update() {
    if (HorizontalScrollBar) HorizontalScrollBar->gameObject()->SetActive(Enable_Show_ScrollBar);
    // Snapping waits until no finger is down, or it would pull against the drag.
    if (!DesktopPlatform && Input::touchCount() == 0) {
        const int slot = SlotOf(scrollValue());
        if (slot >= 0) SetScrollValue(Mathf::Lerp(scrollValue(), SlotCentre(slot), kSnapEase));
    }
    // A drag can leave `k` between two slides; this draws it to a slide centre, so a later button
    // press ends on a slide too.
    if (const int target = SlotOf(k); target >= 0) k = Mathf::Lerp(k, SlotCentre(target), kSnapEase);
    EaseSlideScales(SlotOf(scrollValue()));
    if (ButtonClicked) SetScrollValue(Mathf::Lerp(scrollValue(), k, kSnapEase));
    PlaceContent();
}

int SliderMenu::SlotOf(float position) const {
    if (ScrollSteps <= 0.0f) return LevelThumbnails.empty() ? -1 : 0;
    // Rounds to the nearest slot, with an exact half going to the lower one. For ten slides, 0.30
    // gives ceil(2.7 - 0.5) = 3.
    const int slot = static_cast<int>(std::ceil(position / ScrollSteps - 0.5f));
    if (slot < 0 || slot > static_cast<int>(n)) return -1;
    const float upper = std::min(1.0f, ScrollSteps * (static_cast<float>(slot) + 0.5f));
    // The last slot ends at 1, so a position past the end belongs to no slide.
    return position <= upper ? slot : -1;
}

float SliderMenu::scrollValue() const {
    return HorizontalScrollBar ? HorizontalScrollBar->value() : 0.0f;
}

void SliderMenu::SetScrollValue(float v) {
    if (HorizontalScrollBar) HorizontalScrollBar->SetValue(std::clamp(v, 0.0f, 1.0f), false);
}

void SliderMenu::EaseSlideScales(int centred) {
    for (size_t i = 0; i < LevelThumbnails.size(); ++i) {
        GameObject* slide = LevelThumbnails[i].get();
        if (!slide) continue;
        Transform* t = slide->transform();
        const bool isCentred = static_cast<int>(i) == centred;
        const Vector3 goal = isCentred ? Vector3(Element_Scale, Element_Scale, Element_Scale) : Vector3::one;
        // The transitions are shares of the remaining distance covered in one frame, not
        // durations.
        t->SetLocalScale(Vector3::Lerp(t->localScale(), goal, isCentred ? Transition_In : Transition_Out));
        if (isCentred) t->SetAsLastSibling();
    }
}

// The content follows the scroll position: position 0 shows the first slide, 1 the last.
void SliderMenu::PlaceContent() {
    if (!ScrollContent || !HorizontalScrollBar || n <= 0.0f) return;
    ScrollContent->SetAnchoredPosition(
        Vector2(-scrollValue() * n * kSlidePitch, ScrollContent->anchoredPosition().y));
}

void SliderMenu::NextButton() {
    // Steps from the target, not from the bar's current value, so quick presses add up while the
    // list is still moving.
    k = std::clamp(k + ScrollSteps, 0.0f, 1.0f);
    ButtonClicked = true;
}

void SliderMenu::PreviousButton() {
    k = std::clamp(k - ScrollSteps, 0.0f, 1.0f);
    ButtonClicked = true;
}

void SliderMenu::ContentDrag() {
    // With the flag left on, Update would keep easing the bar toward the target and fight the
    // drag.
    ButtonClicked = false;
    k = std::clamp(scrollValue(), 0.0f, 1.0f);
}
