#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class FPSPlayer;
class IconItem;
class GameObject;
class MiniMap;
class Transform;

// Marker of a scene object on the minimap. Each enabling queues the icon's creation behind the others
// (the player's `delaycreate` counter spaces them a second apart); the icon then follows the target
// through the minimap camera in alternate 0.1 s windows, pinned to the map's edge (or the compass
// circle) with a smaller size when the target is off the map. Disabling removes the icon at once.
class MiniMapItem : public Behaviour {
  public:
    enum class ItemEffect { Pulsing, Fade, None };

    Ref<GameObject> GraphicTemplate;
    Ref<Transform> Target;
    Vector3 OffSet;
    Ref<Sprite> Icon;
    Ref<Sprite> DeathIcon;
    Color IconColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    float Size = 20.0f;
    bool ShowCircleArea = false;
    float CircleAreaRadius = 10.0f;
    Color CircleAreaColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    bool isInteractable = true;
    bool objective = false;
    bool OffScreen = true;
    float BorderOffScreen = 5.0f;
    float OffScreenSize = 10.0f;
    float RenderDelay = 0.3f;
    ItemEffect m_Effect = ItemEffect::None;
    Ref<Image> Graphic;
    Ref<RectTransform> RectRoot;
    Ref<GameObject> cacheItem;
    Ref<RectTransform> CircleAreaRect;
    Vector3 position;
    Ref<::MiniMap> MiniMap;
    bool delayon = false;
    Ref<GameObject> playerObj;
    Ref<FPSPlayer> fps;
    int delay = 1;
    Ref<::MiniMap> _minimap;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The minimap the icon lives in (found once among the children of the icon's root).
    ::MiniMap* m_miniMap();
    void DestroyItem(bool inmediate);
    void SetIcon(Sprite* ico);
    void SetCircleArea(float radius, const Color& color);
    void HideCircleArea();
    void HideItem();
    void ShowItem();
    void StartEffect();
    Routine delayinitco();
    Routine delay2();
    Routine delayimage();

    // The icon's place under a map root of size `size` for viewport point `view`, clamped to the map's
    // edge with `OffScreen`; `onEdge` tells whether it sits on the clamp border.
    Vector3 MapPosition(const Vector3& view, const Vector2& size, bool& onEdge) const;

  private:
    void CreateIcon();
    void FindPlayer();
    ::IconItem* icon() const;
};
