/*
 * Controls one map icon from its hidden start to its removal. Awake makes it transparent and stops
 * its animator; DelayStart then begins the FadeIn routine, which raises the opacity and hands over
 * to the animator at the end. Sprite, info text, circle area and sorting can be changed
 * independently, and each of these calls tolerates a missing part.
 */
#include "game/player/IconItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/MaskHelper.h"
#include "game/player/MiniMap.h"
#include "game/player/MiniMapUtils.h"

REGISTER_COMPONENT(IconItem, Behaviour) {
    FIELDS(DestroyIn, TargetGrapihc, CircleAreaRect, DeathIcon, InfoText, m_CanvasGroup, Anim, canvasobj,
           activecanvas, delay, MaskHelper, open);
    METHODS(InfoItem, GetInfoItem, DelayStart, FadeIn);
}

namespace {
constexpr float kFadeRate = 2.0f;      // opacity per second
constexpr float kCircleScale = 10.0f;  // circle-area units per world unit of radius
}  // namespace

void IconItem::Awake() {
    m_CanvasGroup = GetComponent<CanvasGroup>();
    // FadeIn depends on a CanvasGroup, so one is added when the object has none.
    if (!m_CanvasGroup) m_CanvasGroup = gameObject()->AddComponent<CanvasGroup>();
    if (!Anim) Anim = GetComponent<Animator>();
    if (Anim) Anim->SetEnabled(false);
    m_CanvasGroup->ignoreParentGroups = true;
    m_CanvasGroup->SetAlpha(0.0f);
    if (CircleAreaRect) CircleAreaRect->gameObject()->SetActive(false);
    canvasobj = GetComponent<Canvas>();
}

void IconItem::DestroyIcon(bool inmediate) {
    DestroyIcon(inmediate, DeathIcon.get());
}

void IconItem::DestroyIcon(bool inmediate, Sprite* death) {
    if (inmediate) {
        Object::Destroy(gameObject());
        return;
    }
    if (TargetGrapihc) TargetGrapihc->sprite = death;
    // The object stays for DestroyIn seconds showing the death sprite; the immediate path above
    // never shows it.
    Object::Destroy(gameObject(), DestroyIn);
}

void IconItem::SetIcon(Sprite* icon) {
    if (TargetGrapihc) TargetGrapihc->sprite = icon;
}

RectTransform* IconItem::SetCircleArea(float radius, const Color& color) {
    RectTransform* area = CircleAreaRect.get();
    if (!area) return nullptr;
    // The member hides the class of the same name here, hence the leading colons. The result is
    // kept, so the search is not repeated once it succeeds.
    if (!MaskHelper) MaskHelper = transform()->root()->GetComponentInChildren<::MaskHelper>(true);
    if (MaskHelper && MaskHelper->MaskIconRoot)
        area->transform()->SetParent(MaskHelper->MaskIconRoot->transform(), true);
    MiniMap* map = MiniMapUtils::GetMiniMap(0);
    // Radius 5 with a multiplier of 2 gives sides of 100; without a map the multiplier is 1,
    // giving 50.
    const float side = radius * kCircleScale * (map ? map->IconMultiplier : 1.0f);
    area->SetSizeDelta(Vector2(side, side));
    if (Image* img = area->GetComponent<Image>()) img->color = color;
    area->gameObject()->SetActive(true);
    return area;
}

void IconItem::HideCircleArea() {
    if (!CircleAreaRect) return;
    // Undoes the move under the mask made by SetCircleArea, so the area belongs to this icon
    // again.
    CircleAreaRect->transform()->SetParent(transform(), true);
    CircleAreaRect->gameObject()->SetActive(false);
}

void IconItem::InfoItem() {
    open = !open;
    if (Anim) Anim->SetBool("Open", open);
}

void IconItem::GetInfoItem(const std::string& text) {
    if (InfoText) InfoText->text = text;
}

void IconItem::DelayStart(float v) {
    // Set before the routine starts, because FadeIn reads delay for its first wait.
    delay = v;
    StartRoutine(FadeIn());
}

void IconItem::SetObjective() {
    if (!canvasobj) return;
    canvasobj->overrideSorting = true;
    canvasobj->sortingOrder = kObjectiveSortingOrder;
    activecanvas = canvasobj;
}

Routine IconItem::FadeIn() {
    co_await WaitForSeconds(delay);
    // The group is tested again after every suspended frame, since it may be gone by then. From 0
    // the fade takes half a second, and the cap at 1 ends the loop.
    while (m_CanvasGroup && m_CanvasGroup->alpha() < 1.0f) {
        m_CanvasGroup->SetAlpha(std::min(1.0f, m_CanvasGroup->alpha() + kFadeRate * Time::deltaTime()));
        co_await nullptr;
    }
    if (Anim) Anim->SetEnabled(true);
}
