/*
 * Turns the motion of one pointer into map drags. Pressing claims the pointer and shows the drag
 * cursor, each drag event sends the step since the previous one to the minimap, and releasing that
 * same pointer frees the surface for the next.
 */
#include "game/player/MiniMapDragArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Cursor.h"
#include "engine/ui/PointerEventData.h"
#include "game/player/MiniMap.h"

REGISTER_COMPONENT(MiniMapDragArea, Behaviour) {
    FIELDS(MiniMap, origin, direction, touched, pointerID, cursorIcon);
}

void MiniMapDragArea::Awake() {
    // The member hides the class of the same name, hence the leading colons.
    if (!MiniMap) MiniMap = transform()->root()->GetComponentInChildren<::MiniMap>(true);
    if (MiniMap) cursorIcon = MiniMap->DragCursorIcon;
}

void MiniMapDragArea::OnPointerDown(const PointerEventData& data) {
    if (!MiniMap || !MiniMap->CanDragMiniMap || touched) return;
    touched = true;
    pointerID = data.pointerId;
    origin = data.position;
    Cursor::SetCursor(dynamic_cast<Texture2D*>(cursorIcon.get()), MiniMap->HotSpot);
}

void MiniMapDragArea::OnDrag(const PointerEventData& data) {
    if (!touched || data.pointerId != pointerID || !MiniMap) return;
    direction = (data.position - origin) * Time::deltaTime();
    MiniMap->SetDragPosition(Vector3(direction.x, direction.y, 0.0f));
    // Moving the origin makes each event carry only new motion; otherwise earlier steps would be
    // added again.
    origin = data.position;
}

void MiniMapDragArea::OnPointerUp(const PointerEventData& data) {
    // Lifting another finger must not end the drag in progress.
    if (data.pointerId != pointerID) return;
    direction = Vector2::zero;
    touched = false;
    Cursor::SetCursor(nullptr, Vector2::zero);
}
