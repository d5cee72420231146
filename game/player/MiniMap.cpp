#include "game/player/MiniMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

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
}
