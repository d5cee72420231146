/*
 * Declares the component that holds a minimap's settings, scene references and drag state, along
 * with the operations that place, turn and resize its view. Other components work against it: a
 * drag surface passes pointer motion to SetDragPosition, which shows up in DragOffset, while an
 * icon takes its parent, size multiplier, compass circle and rotation rule from the fields. The
 * full-screen flag, the map camera and the interface root are static, so every instance shares one
 * value of each.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class GameObject;
class MMItemInfo;
class Transform;

// The minimap rig: top-down camera, map plane and interface; items find it through MiniMapUtils.
class MiniMap : public Behaviour {
  public:
    enum class RenderType { RealTime, Picture };
    enum class RenderMode { Mode2D, Mode3D };
    enum class MapType { Target, World };

    // Shared by all maps and outliving any one of them, so code that sets it for a single map has
    // to put it back.
    static inline bool isFullScreen = false;
    // Icons project their targets through this camera; while the reference is empty they skip
    // their update and stay where they are.
    static inline Ref<Camera> MiniMapCamera;
    // An icon is created only if this is set at the moment its start delay ends.
    static inline Ref<RectTransform> MapUIRoot;
    Ref<GameObject> m_Target;
    std::string LevelName;
    int MiniMapLayer = 10;
    // key code
    int ToogleKey = 101;
    Ref<Camera> MMCamera;
    RenderType m_Type = RenderType::Picture;
    RenderMode m_Mode = RenderMode::Mode2D;
    MapType m_MapType = MapType::Target;
    // Scales both the normal and the off-screen icon size: an icon of size 20 with a multiplier of
    // 1.5 eases towards 30.
    float IconMultiplier = 1.0f;
    int scrollSensitivity = 3;
    float DefaultHeight = 30.0f;
    float maxHeight = 80.0f;
    float minHeight = 5.0f;
    // key codes
    int IncreaseHeightKey = 270;
    int DecreaseHeightKey = 269;
    float LerpHeight = 8.0f;
    bool useCompassRotation = false;
    // Diameter of the compass circle, not its radius: icons multiply it by a direction of length
    // 0.5, so 175 pins them about 87.5 from the centre.
    float CompassSize = 175.0f;
    // While true, icons keep their own rotation; when false, each icon is turned by the map's yaw
    // minus its target's yaw.
    bool RotationAlwaysFront = true;
    bool DynamicRotation = true;
    bool SmoothRotation = true;
    float LerpRotation = 8.0f;
    bool ShowLevelName = true;
    bool ShowPanelInfo = true;
    float HitEffectSpeed = 1.5f;
    Ref<Animator> BottonAnimator;
    Ref<Animator> PanelInfoAnimator;
    Ref<Animator> HitEffectAnimator;
    Vector3 FullMapPosition;
    Vector3 FullMapRotation;
    Vector2 FullMapSize;
    Vector3 MiniMapPosition;
    Vector3 MiniMapRotation;
    Vector2 MiniMapSize;
    float LerpTransition = 7.0f;
    bool CanDragMiniMap = true;
    bool DragOnlyOnFullScreen = true;
    bool ResetOffSetOnChange = true;
    // Gain for each drag axis: x acts on DragOffset.x and y on DragOffset.z, both against the
    // pointer's motion.
    Vector2 DragMovementSpeed = Vector2(0.5f, 0.35f);
    Vector2 MaxOffSetPosition = Vector2(1000.0f, 1000.0f);
    Ref<Texture> DragCursorIcon;
    Vector2 HotSpot;
    Ref<Texture> MapTexture;
    Color SpecularColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    Color EmessiveColor = Color(0.0f, 0.0f, 0.0f, 0.9f);
    float EmissionAmount = 1.0f;
    Ref<Material> ReferenceMat;
    Ref<GameObject> MapPlane;
    Ref<RectTransform> WorldSpace;
    Ref<Canvas> m_Canvas;
    // Parent of the icons; the size of its rectangle turns viewport fractions into icon positions.
    Ref<RectTransform> MMUIRoot;
    Ref<Image> PlayerIcon;
    Ref<GameObject> ItemTemplateSimple;
    Ref<GameObject> ItemTemplate;
    Ref<GameObject> hideimage;
    bool hidenmap = false;
    Vector3 DragOffset;
    bool DefaultRotationMode = false;
    Vector3 DeafultMapRot;
    bool DefaultRotationCircle = false;
    Ref<GameObject> plane;
    float defaultYCameraPosition = 0.0f;
    bool getDelayPositionCamera = false;
    bool delayon = false;
    Ref<GameObject> playerObj3;

    // The followed object's transform, or the rig's own.
    Transform* Target();
    // The followed object's world position, or zero.
    Vector3 TargetPosition() const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The maps of objects active now, in the order they woke up: finding them through every object of
    // the city took milliseconds, and the map icons look for their map often.
    static std::vector<MiniMap*> ActiveMaps();

    void hidemap();
    void ToggleSize();
    void ChangeHeight(bool b);
    void GoToTarget();
    // Takes the motion since the last call, already scaled by frame time, and not an absolute
    // position.
    void SetDragPosition(const Vector3& pos);
    void RotationMap(bool mode);
    void ChangeMapSize(bool fullscreen);
    void SetTarget(GameObject* target);
    void SetMapTexture(Texture* newTexture);
    void DoHitEffect();
    void CreateNewItem(const MMItemInfo& item);
    void GetFullMapSize();
    void ResetMapRotation();
    void MapSize();
    void Inputs();
    void DelayPositionInvoke();
    Routine delay2();
    Routine ResetOffset();

    // One window's work: the position step, then the rotation step.
    void PositionStep();
    void RotationStep();

  private:
    void CreateMapPlane();
    void DriveAnimator(Animator* animator, bool show, const char* parameter, int state);
    RectTransform* PlayerIconRect() const;
    RoutineHandle resetRoutine_;
};
