/*
 * Looks up the image components beside it at start, then copies the current fade value into their
 * alpha on every update.
 */
#include "game/framework/foundation/GuiImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

REGISTER_COMPONENT(GuiImage, GuiGeneric) {
    FIELDS(imageComponent, rawImageComponent);
}

void GuiImage::StartExtended() {
    imageComponent = GetComponent<::Image>();
    rawImageComponent = GetComponent<::RawImage>();
}

void GuiImage::UpdateExtended() {
    // Only alpha is written, so a tint set elsewhere keeps its red, green and blue.
    if (imageComponent) imageComponent->color.a = fading;
    if (rawImageComponent) rawImageComponent->color.a = fading;
}

::Image* GuiImage::GetImageComponent() const {
    return imageComponent.get();
}
