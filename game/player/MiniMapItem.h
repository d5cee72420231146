#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class FPSPlayer;
class GameObject;
class MiniMap;
class Transform;

// Marker of a scene object on the minimap.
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

    // minimal until the minimap lands: there is no icon to remove yet.
    void DestroyItem(bool inmediate);
};
