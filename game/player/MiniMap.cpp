/*
 * Runs the minimap rig: its own transform follows and turns with the target, the camera's
 * orthographic size sets the zoom, and MMUIRoot changes between small and full-screen layouts.
 * Awake records the small layout and starting rotation for later restoring. Update moves the rig
 * in alternating time windows opened by the delay2 routine. ToggleSize and ChangeMapSize set
 * isFullScreen, and MapSize eases the UI toward the layout it selects. Dragging builds up
 * DragOffset, which PositionStep adds to its goal and GoToTarget fades out.
 */
#include "game/player/MiniMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Cursor.h"
#include "engine/services/Debug.h"
#include "engine/services/Input.h"
#include "engine/services/KeyCode.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/StoreKeys.h"
#include "game/player/CameraControl.h"
#include "game/player/MMItemInfo.h"
#include "game/player/MaskHelper.h"
#include "game/player/MiniMapItem.h"
#include "game/player/MiniMapUtils.h"

REGISTER_ENUM(MiniMap::RenderType, "RealTime", "Picture");
REGISTER_ENUM(MiniMap::RenderMode, "Mode2D", "Mode3D");
REGISTER_ENUM(MiniMap::MapType, "Target", "World");

REGISTER_COMPONENT(MiniMap, Behaviour) {
    FIELDS(m_Target, LevelName, MiniMapLayer, ToogleKey, MMCamera, m_Type, m_Mode, m_MapType, IconMultiplier,
           scrollSensitivity, DefaultHeight, maxHeight, minHeight, IncreaseHeightKey, DecreaseHeightKey,
           LerpHeight, useCompassRotation, CompassSize, RotationAlwaysFront, DynamicRotation, SmoothRotation,
           LerpRotation, ShowLevelName, ShowPanelInfo, HitEffectSpeed, BottonAnimator, PanelInfoAnimator,
           HitEffectAnimator, FullMapPosition, FullMapRotation, FullMapSize, MiniMapPosition, MiniMapRotation,
           MiniMapSize, LerpTransition, CanDragMiniMap, DragOnlyOnFullScreen, ResetOffSetOnChange,
           DragMovementSpeed, MaxOffSetPosition, DragCursorIcon, HotSpot, MapTexture, SpecularColor,
           EmessiveColor, EmissionAmount, ReferenceMat, MapPlane, WorldSpace, m_Canvas, MMUIRoot, PlayerIcon,
           ItemTemplateSimple, ItemTemplate, hideimage, hidenmap, DragOffset, DefaultRotationMode,
           DeafultMapRot, DefaultRotationCircle, plane, defaultYCameraPosition, getDelayPositionCamera,
           delayon, playerObj3);
    METHODS(hidemap, ToggleSize, ChangeHeight, GoToTarget, RotationMap, ChangeMapSize, SetTarget, DoHitEffect,
            GetFullMapSize, ResetMapRotation, MapSize, Inputs, DelayPositionInvoke, delay2, ResetOffset);
}

namespace {

constexpr float kWindow = 0.05f;  // the rig works every other 0.05 s
constexpr float kFollowRate = 10.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kPlaneUnit = 10.0f;  // a plane mesh is 10 units across at scale 1
constexpr float kCameraCaptureDelay = 2.0f;
constexpr float kResetSettled = 0.2f;
constexpr float kMode3DNearClip = 0.015f;
constexpr float kMode3DPlaneDistance = 0.1f;
const Vector3 kTopDown(90.0f, 0.0f, 0.0f);

// Treats the angles as plain numbers with no wrap at 360: halfway from 350 to 10 comes out as 180.
// RotationStep therefore handles turns across north before calling it.
Vector3 LerpAngles(const Vector3& from, const Vector3& to, float t) {
    return Vector3::Lerp(from, to, t);
}

}  // namespace

// Falls back to the map's own transform, so callers can use the result without a null check;
// TargetPosition falls back to the zero vector instead.
Transform* MiniMap::Target() {
    return m_Target ? m_Target->transform() : transform();
}

Vector3 MiniMap::TargetPosition() const {
    return m_Target ? m_Target->transform()->position() : Vector3::zero;
}

RectTransform* MiniMap::PlayerIconRect() const {
    return PlayerIcon ? PlayerIcon->GetComponent<RectTransform>() : nullptr;
}

namespace {
std::vector<Ref<MiniMap>>& AwakeMaps() {
    static std::vector<Ref<MiniMap>> maps;
    return maps;
}
}  // namespace

std::vector<MiniMap*> MiniMap::ActiveMaps() {
    std::vector<Ref<MiniMap>>& all = AwakeMaps();
    // References to destroyed maps read as null and are dropped here. Maps that are inactive or
    // about to be destroyed stay in the list and are merely left out of the result, so a
    // reactivated map shows up again.
    std::erase_if(all, [](const Ref<MiniMap>& m) { return !m; });
    std::vector<MiniMap*> out;
    for (const Ref<MiniMap>& m : all)
        if (m->gameObject()->activeInHierarchy() && !m->isDestroyScheduled() &&
            !m->gameObject()->isGoingAway())
            out.push_back(m.get());
    return out;
}

void MiniMap::Awake() {
    AwakeMaps().emplace_back(this);
    if (MMUIRoot) {
        // Taken before anything resizes the root, since MapSize eases back to these values when
        // full screen ends.
        MiniMapSize = MMUIRoot->sizeDelta();
        MiniMapPosition = MMUIRoot->anchoredPosition3D();
        MiniMapRotation = MMUIRoot->transform()->eulerAngles();
    }
    MiniMapCamera = MMCamera;
    MapUIRoot = MMUIRoot;
    // DynamicRotation is switched off in full screen, so the configured mode is kept separately
    // for MapSize to restore; DefaultRotationCircle does the same for useCompassRotation in
    // ToggleSize.
    DefaultRotationMode = DynamicRotation;
    DeafultMapRot = transform()->eulerAngles();
    DefaultRotationCircle = useCompassRotation;
    if (m_Type == RenderType::Picture) CreateMapPlane();
    if (m_Mode == RenderMode::Mode3D) {
        Camera* cam = Camera::main() ? Camera::main() : Camera::current();
        if (cam && m_Canvas) {
            m_Canvas->worldCamera = cam;
            cam->nearClipPlane = kMode3DNearClip;
            m_Canvas->planeDistance = kMode3DPlaneDistance;
        } else if (!cam) {
            Debug::LogWarning("Not to have found a camera to configure,please assign this.");
        }
    }
    if (m_MapType == MapType::Target) {
        // The stored height wins over the configured one, which serves as the default when nothing
        // is stored.
        DefaultHeight = KeyValueStore::GetFloat(StoreKeys::kMinimapCameraHeight, DefaultHeight);
    } else if (m_Target) {
        // A world map does not keep the target centred, so the target gets an ordinary map item
        // that takes over the player icon's sprite and colour, and the fixed icon is hidden.
        auto* item = m_Target->AddComponent<MiniMapItem>();
        item->GraphicTemplate = ItemTemplate;
        if (PlayerIcon) {
            item->Icon = PlayerIcon->sprite;
            item->IconColor = PlayerIcon->color;
            PlayerIcon->gameObject()->SetActive(false);
        }
        item->Target = m_Target->transform();
    }
}

void MiniMap::CreateMapPlane() {
    if (Layers::LayerToName(MiniMapLayer).empty()) {
        Debug::LogError("MiniMap Layer is null, please assign it in the inspector.");
        return;
    }
    if (!MapTexture) {
        Debug::LogError("Map Texture has not been allocated.");
        return;
    }
    // Limits the camera to the single map layer: layer 10 gives the mask 1 << 10 = 1024. The plane
    // is put on the same layer below, otherwise this camera would not draw it.
    if (MMCamera) MMCamera->cullingMask = 1 << MiniMapLayer;
    if (!MapPlane) return;
    GameObject* made = Object::Instantiate(MapPlane.get());
    plane = made;
    if (WorldSpace) {
        made->transform()->SetLocalPosition(WorldSpace->transform()->localPosition());
        const Vector2 size = WorldSpace->sizeDelta();
        // Converts the size of the WorldSpace area to a mesh scale: 500 by 300 units become 50 and
        // 30.
        made->transform()->SetLocalScale(Vector3(size.x / kPlaneUnit, 1.0f, size.y / kPlaneUnit));
    }
    if (Renderer* r = made->GetComponent<Renderer>()) {
        Material* m =
            ReferenceMat ? World::current().CreateAsset<Material>(ReferenceMat.get()) : r->material();
        m->SetMainTexture(MapTexture.get());
        m->SetTexture("_EmissionMap", MapTexture.get());
        m->SetFloat("_EmissionScaleUI", EmissionAmount);
        m->SetColor("_EmissionColor", EmessiveColor);
        m->SetColor("_SpecColor", SpecularColor);
        m->EnableKeyword("_EMISSION");
        r->SetMaterial(m);
    }
    made->SetLayer(MiniMapLayer);
    made->SetActive(false);
    made->SetActive(true);
    // The camera's reference height is read after this delay, and PositionStep leaves the plane's
    // height alone until then.
    Invoke("DelayPositionInvoke", kCameraCaptureDelay);
}

void MiniMap::DelayPositionInvoke() {
    if (MMCamera) defaultYCameraPosition = MMCamera->transform()->position().y;
    // Opens the plane step in PositionStep, which needs the height captured just above as its zero
    // point.
    getDelayPositionCamera = true;
}

void MiniMap::Start() {
    if (!playerObj3)
        if (GameObject* cam = GameObject::Find("Main Camera"))
            if (CameraControl* control = cam->GetComponent<CameraControl>()) playerObj3 = control->playerObj;
    // The routine loops without end and drives delayon, which Update needs to be true before it
    // moves anything.
    StartRoutine(delay2());
}

Routine MiniMap::delay2() {
    for (;;) {
        delayon = false;
        co_await WaitForSeconds(kWindow);
        delayon = true;
        co_await WaitForSeconds(kWindow);
    }
}

void MiniMap::Update() {
    // Outside an open window, or without a target or camera, the rig keeps its last position and
    // rotation.
    if (!delayon || !m_Target || !MMCamera) return;
    PositionStep();
    RotationStep();
}

void MiniMap::PositionStep() {
    const Vector3 target = TargetPosition();
    if (m_MapType == MapType::Target) {
        if (RectTransform* icon = PlayerIconRect()) {
            // The target's viewport point is converted to coordinates of the map's UI root, so the
            // icon moves off centre when DragOffset shifts the camera away from the target.
            const Vector3 p = MiniMapUtils::CalculateMiniMapPosition(MMCamera->WorldToViewportPoint(target),
                                                                     MapUIRoot.get());
            icon->SetAnchoredPosition(Vector2(p.x, p.y));
        }
        // The height goal does not use DefaultHeight, because zoom comes from the orthographic
        // size in MapSize. With maxHeight 60, minHeight 10 and a target at y 2, the goal is 60 + 5
        // + 4 = 69.
        const Vector3 goal(target.x + DragOffset.x, maxHeight + minHeight * 0.5f + 2.0f * target.y,
                           target.z + DragOffset.z);
        transform()->SetPosition(
            Vector3::Lerp(transform()->position(), goal, kFollowRate * Time::deltaTime()));
    }
    if (getDelayPositionCamera && plane && WorldSpace) {
        const Vector3 p = plane->transform()->position();
        // Shifts the plane by as much as the camera has moved vertically since the capture,
        // keeping their distance constant. With a captured height of 50, a camera now at 53 and
        // WorldSpace at 0, the plane goes to 3.
        const float height = WorldSpace->transform()->position().y -
                             (defaultYCameraPosition - MMCamera->transform()->position().y);
        plane->transform()->SetPosition(Vector3(p.x, height, p.z));
    }
}

void MiniMap::RotationStep() {
    RectTransform* icon = PlayerIconRect();
    const float h = Target()->eulerAngles().y;
    if (DynamicRotation && m_MapType != MapType::World) {
        const Vector3 e = transform()->eulerAngles();
        const Vector3 goal(e.x, h, e.z);
        // Without smoothing the heading is applied at once and the easing below is skipped.
        if (!SmoothRotation) {
            transform()->SetEulerAngles(goal);
            return;
        }
        // The map itself turns with the target here, so the icon is held upright.
        if (icon) {
            if (m_Mode == RenderMode::Mode2D)
                icon->transform()->SetRotation(Quaternion::identity);
            else
                icon->transform()->SetLocalRotation(Quaternion::identity);
        }
        // A turn across north (359° to 1°) snaps instead of easing the long way round.
        if (h - e.y > kHalfTurn || h - e.y < -kHalfTurn) transform()->SetEulerAngles(goal);
        // After a snap the start and goal are the same, so this easing step changes nothing.
        transform()->SetEulerAngles(
            LerpAngles(transform()->eulerAngles(), goal, Time::deltaTime() * LerpRotation));
        return;
    }
    // The map holds its starting rotation in this branch and the icon shows the heading instead,
    // turned the opposite way: a heading of 90 gives a z angle of -90.
    transform()->SetEulerAngles(DeafultMapRot);
    if (!icon) return;
    if (m_Mode == RenderMode::Mode2D)
        icon->transform()->SetEulerAngles(Vector3(0.0f, 0.0f, -h));
    else
        icon->transform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -Target()->localEulerAngles().y));
}

void MiniMap::hidemap() {
    if (hideimage && hideimage->transform()->childCount() > 0) {
        Transform* arrow = hideimage->transform()->GetChild(0);
        // Half a turn on each call, so a second call points the arrow back the way it was.
        arrow->Rotate(Vector3(0.0f, 0.0f, kHalfTurn));
    }
    hidenmap = !hidenmap;
    if (MMUIRoot) {
        const float s = hidenmap ? 0.0f : 1.0f;
        const Vector3 scale = MMUIRoot->transform()->localScale();
        // Scaling to zero hides the map while its object stays active, so its components are not
        // disabled by hiding it.
        MMUIRoot->transform()->SetLocalScale(Vector3(s, s, scale.z));
    }
}

void MiniMap::ToggleSize() {
    isFullScreen = !isFullScreen;
    // The search starts at the root and includes inactive objects, so the helper need not be below
    // this object or currently visible.
    MaskHelper* mask = transform()->root()->GetComponentInChildren<MaskHelper>(true);
    if (isFullScreen) {
        // Full screen uses the largest height without storing it, so the stored small-map height
        // can be read back on return.
        if (m_MapType != MapType::World) DefaultHeight = maxHeight;
        useCompassRotation = false;
    } else {
        if (m_MapType != MapType::World)
            DefaultHeight = KeyValueStore::GetFloat(StoreKeys::kMinimapCameraHeight, DefaultHeight);
        useCompassRotation = DefaultRotationCircle;
    }
    if (mask) mask->OnChange(isFullScreen);
    if (ResetOffSetOnChange) GoToTarget();
    // The animators receive 1 for full screen and 2 for the small map.
    const int state = isFullScreen ? 1 : 2;
    DriveAnimator(BottonAnimator.get(), ShowLevelName, "state", state);
    DriveAnimator(PanelInfoAnimator.get(), ShowPanelInfo, "show", state);
}

void MiniMap::DriveAnimator(Animator* animator, bool show, const char* parameter, int state) {
    if (!animator) return;
    GameObject* go = animator->gameObject();
    if (!show) {
        go->SetActive(false);
        return;
    }
    // The object is activated before the animator parameter is set, since an earlier call with
    // show off may have deactivated it.
    if (!go->activeSelf()) go->SetActive(true);
    if (Text* label = go->GetComponentInChildren<Text>(true)) label->text = LevelName;
    animator->SetInteger(parameter, state);
}

void MiniMap::ChangeHeight(bool b) {
    if (m_MapType == MapType::World) return;
    // True raises the height and false lowers it, stopping at the limits: 59 plus a sensitivity of
    // 3 with maxHeight 60 gives 60.
    if (b)
        DefaultHeight = std::min(DefaultHeight + static_cast<float>(scrollSensitivity), maxHeight);
    else
        DefaultHeight = std::max(DefaultHeight - static_cast<float>(scrollSensitivity), minHeight);
    KeyValueStore::SetFloat(StoreKeys::kMinimapCameraHeight, DefaultHeight);
}

void MiniMap::GoToTarget() {
    // Stops a reset still in progress, so two routines do not pull on DragOffset in the same
    // frame.
    if (resetRoutine_) StopRoutine(resetRoutine_);
    resetRoutine_ = StartRoutine(ResetOffset());
}

Routine MiniMap::ResetOffset() {
    // Each pass removes a fraction of what is left, so the offset shrinks without quite reaching
    // zero; below 0.2 the loop ends and the rest is dropped.
    while (DragOffset.magnitude() > kResetSettled) {
        DragOffset = Vector3::Lerp(DragOffset, Vector3::zero, Time::deltaTime() * LerpTransition);
        co_await nullptr;
    }
    DragOffset = Vector3::zero;
}

void MiniMap::SetDragPosition(const Vector3& pos) {
    if (DragOnlyOnFullScreen && !isFullScreen) return;
    // The offset moves against the drag, and the vertical drag drives the world z axis. An offset
    // of 5 with speed 2 and a drag of 3 becomes -1, held within plus or minus MaxOffSetPosition.
    DragOffset.x =
        Mathf::Clamp(DragOffset.x - DragMovementSpeed.x * pos.x, -MaxOffSetPosition.x, MaxOffSetPosition.x);
    DragOffset.z =
        Mathf::Clamp(DragOffset.z - DragMovementSpeed.y * pos.y, -MaxOffSetPosition.y, MaxOffSetPosition.y);
}

void MiniMap::RotationMap(bool mode) {
    if (isFullScreen) return;
    DynamicRotation = mode;
    // Both fields are written because MapSize copies DefaultRotationMode over DynamicRotation on
    // the small map and would undo a change made to one alone.
    DefaultRotationMode = mode;
}

void MiniMap::ChangeMapSize(bool fullscreen) {
    // Sets just the flag that MapSize reads; the height, mask and animator changes belong to
    // ToggleSize.
    isFullScreen = fullscreen;
}

void MiniMap::SetTarget(GameObject* target) {
    // Passing null pauses the rig, because Update returns early without a target.
    m_Target = target;
}

void MiniMap::SetMapTexture(Texture* newTexture) {
    if (m_Type != RenderType::Picture) {
        Debug::LogWarning("You only can set texture in Picture Mode");
        return;
    }
    // The plane exists once CreateMapPlane has succeeded; without it the call has no effect.
    if (plane)
        if (Renderer* r = plane->GetComponent<Renderer>()) r->material()->SetTexture("_MainTex", newTexture);
}

void MiniMap::DoHitEffect() {
    if (!HitEffectAnimator) {
        Debug::LogWarning("Please assign Hit animator for play effect!");
        return;
    }
    HitEffectAnimator->speed = HitEffectSpeed;
    HitEffectAnimator->Play("HitEffect");
}

void MiniMap::CreateNewItem(const MMItemInfo& item) {
    if (!ItemTemplateSimple) return;
    GameObject* made = Object::Instantiate(ItemTemplateSimple.get(), item.Position, Quaternion::identity);
    auto* mm = made->GetComponent<MiniMapItem>();
    if (!mm) return;
    // Target and Icon are overwritten just when the description supplies them, so the template's
    // own values serve as defaults; the other settings are copied regardless.
    if (item.Target) mm->Target = item.Target;
    mm->Size = item.Size;
    mm->IconColor = item.Color;
    mm->isInteractable = item.Interactable;
    mm->m_Effect = item.Effect;
    if (item.Sprite) mm->Icon = item.Sprite;
}

void MiniMap::GetFullMapSize() {
    if (!MMUIRoot) return;
    // Records the root's current rectangle as the full-screen layout, so it has to be arranged
    // that way when this is called.
    FullMapSize = MMUIRoot->sizeDelta();
    FullMapPosition = MMUIRoot->anchoredPosition3D();
    FullMapRotation = MMUIRoot->transform()->eulerAngles();
}

void MiniMap::ResetMapRotation() {
    transform()->SetEulerAngles(kTopDown);
}

void MiniMap::MapSize() {
    const float t = Time::deltaTime() * LerpTransition;
    Vector2 size = MiniMapSize;
    Vector3 pos = MiniMapPosition;
    Vector3 rot = MiniMapRotation;
    if (isFullScreen) {
        // The check makes the reset happen once on entering full screen; later calls find
        // DynamicRotation already off.
        if (DynamicRotation) {
            DynamicRotation = false;
            ResetMapRotation();
        }
        size = FullMapSize;
        pos = FullMapPosition;
        rot = FullMapRotation;
    } else {
        DynamicRotation = DefaultRotationMode;
    }
    if (MMUIRoot) {
        // Moves a share of the remaining distance per call, so the change is fast at first and
        // slows near the goal; MapSize must be called repeatedly to finish it.
        MMUIRoot->SetSizeDelta(Vector2::Lerp(MMUIRoot->sizeDelta(), size, t));
        MMUIRoot->SetAnchoredPosition3D(Vector3::Lerp(MMUIRoot->anchoredPosition3D(), pos, t));
        MMUIRoot->transform()->SetLocalEulerAngles(
            Vector3::Lerp(MMUIRoot->transform()->localEulerAngles(), rot, t));
    }
    if (MMCamera)
        MMCamera->orthographicSize =
            Mathf::Lerp(MMCamera->orthographicSize, DefaultHeight, Time::deltaTime() * LerpHeight);
}

void MiniMap::Inputs() {
    if (Input::GetKeyDown(static_cast<KeyCode>(ToogleKey))) ToggleSize();
    // A larger DefaultHeight widens the view, so this key zooms out and the other zooms in. If
    // both go down in one frame, the first is handled unless the height is already at its maximum.
    if (Input::GetKeyDown(static_cast<KeyCode>(DecreaseHeightKey)) && DefaultHeight < maxHeight)
        ChangeHeight(true);
    else if (Input::GetKeyDown(static_cast<KeyCode>(IncreaseHeightKey)) && DefaultHeight > minHeight)
        ChangeHeight(false);
}
