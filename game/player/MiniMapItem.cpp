/*
 * Gives a scene object its icon on the minimap and keeps that icon in place. Enabling starts a
 * routine that waits, finds the map, creates the icon and then starts the on-off windows that let
 * Update run. Update projects the target through the shared map camera, clamps the result to the
 * map's edge or compass circle, and eases the icon's size. The other methods act on the created
 * icon through cacheItem and do little or nothing while there is none.
 */
#include "game/player/MiniMapItem.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/services/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/IconItem.h"
#include "game/player/MiniMap.h"
#include "game/player/MiniMapUtils.h"

REGISTER_ENUM(MiniMapItem::ItemEffect, "Pulsing", "Fade", "None");

REGISTER_COMPONENT(MiniMapItem, Behaviour) {
    FIELDS(GraphicTemplate, Target, OffSet, Icon, DeathIcon, IconColor, Size, ShowCircleArea,
           CircleAreaRadius, CircleAreaColor, isInteractable, objective, OffScreen, BorderOffScreen,
           OffScreenSize, RenderDelay, m_Effect, Graphic, RectRoot, cacheItem, CircleAreaRect, position,
           MiniMap, delayon, playerObj, fps, delay, _minimap);
    METHODS(DestroyItem, HideCircleArea, HideItem, ShowItem, StartEffect, delayinitco, delay2, delayimage);
}

namespace {
constexpr float kWindow = 0.1f;      // the icon follows its target every other 0.1 s
constexpr float kImageDelay = 2.0f;  // the image shows 2 s after the icon is made
constexpr float kSizeEase = 8.0f;
constexpr float kCompassOffset = 0.5f;
}  // namespace

// Reaches the player through the main camera's CameraControl and keeps what it finds. It is called
// again after the first delay, so a player that was not there at Start can still be picked up.
void MiniMapItem::FindPlayer() {
    if (!playerObj)
        if (GameObject* cam = GameObject::Find("Main Camera"))
            if (CameraControl* control = cam->GetComponent<CameraControl>()) playerObj = control->playerObj;
    if (playerObj && !fps) fps = playerObj->GetComponent<FPSPlayer>();
}

void MiniMapItem::Start() {
    FindPlayer();
}

void MiniMapItem::OnEnable() {
    StartRoutine(delayinitco());
}

void MiniMapItem::OnDisable() {
    DestroyItem(true);
}

// Three items with a delay of 1 enabled together raise the counter to 1, 2 and 3, so their icons
// come after 2, 3 and 4 s. The counter is not lowered here, so items enabled later wait longer.
Routine MiniMapItem::delayinitco() {
    co_await WaitForSeconds(static_cast<float>(delay));
    FindPlayer();
    // Without a player there is no queue to stand in: the icon comes after the item's own delay.
    if (FPSPlayer* p = fps.get()) {
        // The counter is raised and read before the wait begins, so each item gets its own place
        // and the raw pointer is not used after resuming.
        p->delaycreate += 1;
        co_await WaitForSeconds(static_cast<float>(p->delaycreate));
    }
    MiniMap = MiniMapUtils::GetMiniMap(0);
    if (::MiniMap::MapUIRoot && MiniMap)
        CreateIcon();
    else
        Debug::Log("You need a MiniMap in scene for use MiniMap Items.");
    // The windows start even if no icon was made; Update then stops at its check for Graphic.
    StartRoutine(delay2());
}

Routine MiniMapItem::delay2() {
    for (;;) {
        delayon = false;
        co_await WaitForSeconds(kWindow);
        delayon = true;
        co_await WaitForSeconds(kWindow);
    }
}

Routine MiniMapItem::delayimage() {
    co_await WaitForSeconds(kImageDelay);
    // The icon may have been destroyed during the wait, which leaves the reference empty.
    if (Graphic) Graphic->SetEnabled(true);
}

::IconItem* MiniMapItem::icon() const {
    return cacheItem ? cacheItem->GetComponent<::IconItem>() : nullptr;
}

void MiniMapItem::CreateIcon() {
    // Returning here leaves cacheItem as it was, so the methods that need an icon keep treating it
    // as absent.
    if (!GraphicTemplate || !MiniMap->MMUIRoot) return;
    GameObject* made = Object::Instantiate(GraphicTemplate.get());
    // The template may be switched off, and its copy would be too.
    made->SetActive(true);
    cacheItem = made;
    RectRoot = MiniMap->MMUIRoot;
    Graphic = made->GetComponent<Image>();
    // IconColor applies only together with Icon; without one the template keeps its own sprite and
    // colour.
    if (Graphic && Icon) {
        Graphic->sprite = Icon;
        Graphic->color = IconColor;
    }
    made->transform()->SetParent(RectRoot->transform(), false);
    if (auto* rect = made->GetComponent<RectTransform>()) rect->SetAnchoredPosition(Vector2::zero);
    if (CanvasGroup* group = made->GetComponent<CanvasGroup>()) group->interactable = isInteractable;
    // An item without an explicit target marks its own object.
    if (!Target) Target = transform();
    ::IconItem* item = icon();
    if (item) {
        if (ShowCircleArea) CircleAreaRect = item->SetCircleArea(CircleAreaRadius, CircleAreaColor);
        if (objective) item->SetObjective();
        item->DelayStart(RenderDelay);
    }
    StartRoutine(delayimage());
}

::MiniMap* MiniMapItem::m_miniMap() {
    // The search needs an icon to start from, so until one exists the map found by the start
    // routine is returned.
    if (!_minimap && cacheItem)
        _minimap = cacheItem->transform()->root()->GetComponentInChildren<::MiniMap>(true);
    return _minimap ? _minimap.get() : MiniMap.get();
}

Vector3 MiniMapItem::MapPosition(const Vector3& view, const Vector2& size, bool& onEdge) const {
    // Viewport 0 to 1 becomes an offset from the map's centre: 0.75 on a 200-wide map gives 150 -
    // 100 = 50.
    Vector3 p(view.x * size.x - size.x * 0.5f, view.y * size.y - size.y * 0.5f, 0.0f);
    const float edgeX = size.x * 0.5f - BorderOffScreen;
    const float edgeY = size.y * 0.5f - BorderOffScreen;
    if (OffScreen) {
        p.x = Mathf::Clamp(p.x, -edgeX, edgeX);
        p.y = Mathf::Clamp(p.y, -edgeY, edgeY);
    }
    // Exact comparison works because clamping returns the limit itself. Without OffScreen nothing
    // is clamped, and only a point lying exactly on a border line counts.
    onEdge = p.x == edgeX || p.x == -edgeX || p.y == edgeY || p.y == -edgeY;
    return p;
}

void MiniMapItem::Update() {
    if (!delayon || !Target || !Graphic || !RectRoot) return;
    Camera* cam = ::MiniMap::MiniMapCamera.get();
    if (!cam) return;
    const Vector3 at = Target->position();
    // The target's height is dropped before OffSet is added, so only the offset can lift the
    // projected point.
    const Vector3 view = cam->WorldToViewportPoint(Vector3(at.x, 0.0f, at.z) + OffSet);
    const Rect area = RectRoot->rect();
    const Vector2 size(area.width, area.height);
    // The circle area uses this position, so it stays around the real target while the icon is
    // held at the edge.
    const Vector3 unclamped(view.x * size.x - size.x * 0.5f, view.y * size.y - size.y * 0.5f, 0.0f);
    bool onEdge = false;
    position = MapPosition(view, size, onEdge);
    float s = onEdge ? OffScreenSize : Size;
    ::MiniMap* map = m_miniMap();
    if (map && map->useCompassRotation) {
        // The direction from the followed object is taken in the camera's axes, where x and y lie
        // in the map's plane. Cut to length 0.5 and multiplied by a CompassSize of 40, a target
        // straight to the right is pinned at 20.5.
        Vector3 d = cam->transform()->InverseTransformDirection(at - map->TargetPosition());
        d = Vector3(d.x, d.y, 0.0f).normalized() * 0.5f;
        const float pinX = d.x * map->CompassSize + kCompassOffset;
        if (std::fabs(position.x) >= std::fabs(pinX)) {
            position = Vector3(pinX, d.y * map->CompassSize + kCompassOffset, 0.0f);
            s = OffScreenSize;
        } else {
            s = Size;
        }
    }
    auto* rect = cacheItem ? cacheItem->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition(Vector2(position.x, position.y));
    if (CircleAreaRect) CircleAreaRect->SetAnchoredPosition(Vector2(unclamped.x, unclamped.y));
    const float multiplier = MiniMap ? MiniMap->IconMultiplier : 1.0f;
    const Vector2 goal(s * multiplier, s * multiplier);
    // Covers a share of the remaining distance each frame: at 60 frames a second about 0.13, so
    // going from 20 to 10 starts with a step of about 1.3. Frames outside the window add nothing,
    // which makes the change slower.
    rect->SetSizeDelta(Vector2::Lerp(rect->sizeDelta(), goal, kSizeEase * Time::deltaTime()));
    if (map && !map->RotationAlwaysFront)
        rect->transform()->SetRotation(
            Quaternion::Euler(0.0f, 0.0f, map->transform()->eulerAngles().y - Target->eulerAngles().y));
}

// Works only on an existing icon and does not cancel a creation that is still waiting. An
// immediate removal passes no death icon; a delayed one passes the item's own if it has one.
void MiniMapItem::DestroyItem(bool inmediate) {
    ::IconItem* item = icon();
    if (!item) return;
    if (inmediate || !DeathIcon)
        item->DestroyIcon(inmediate);
    else
        item->DestroyIcon(false, DeathIcon.get());
}

void MiniMapItem::SetIcon(Sprite* ico) {
    if (::IconItem* item = icon())
        item->SetIcon(ico);
    else
        Debug::Log("You can't set a icon before create the item.");
}

void MiniMapItem::SetCircleArea(float radius, const Color& color) {
    if (::IconItem* item = icon()) CircleAreaRect = item->SetCircleArea(radius, color);
}

void MiniMapItem::HideCircleArea() {
    if (::IconItem* item = icon()) item->HideCircleArea();
    // Clearing the reference stops Update from moving the hidden circle.
    CircleAreaRect = nullptr;
}

void MiniMapItem::HideItem() {
    if (cacheItem)
        cacheItem->SetActive(false);
    else
        Debug::Log("There is no item to disable.");
}

void MiniMapItem::ShowItem() {
    if (cacheItem)
        cacheItem->SetActive(true);
    else
        Debug::Log("There is no item to active.");
}

void MiniMapItem::StartEffect() {
    ::IconItem* item = icon();
    Animator* anim = item ? item->Anim.get() : nullptr;
    if (!anim) return;
    // The animator tells the effects apart by number; None leaves the parameter untouched.
    if (m_Effect == ItemEffect::Fade) anim->SetInteger("Type", 1);
    if (m_Effect == ItemEffect::Pulsing) anim->SetInteger("Type", 2);
}

