/*
 * Switches the mask and background sprites between small and full-screen maps when OnChange is
 * called.
 */
#include "game/player/MaskHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MaskHelper, Behaviour) {
    FIELDS(MiniMapMask, WorldMapMask, Background, MiniMapBackGround, WorldMapBackGround, MaskIconRoot,
           _image);
    METHODS(OnChange);
}

void MaskHelper::Awake() {
    if (!_image) _image = GetComponent<Image>();
}

void MaskHelper::OnChange(bool full) {
    // Looked up again because MiniMap::ToggleSize also finds helpers on inactive objects, whose
    // Awake may not have run.
    if (!_image) _image = GetComponent<Image>();
    if (_image) _image->sprite = full ? WorldMapMask : MiniMapMask;
    if (Background) Background->sprite = full ? WorldMapBackGround : MiniMapBackGround;
}
