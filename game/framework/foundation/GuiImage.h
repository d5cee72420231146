/*
 * Declares a fading element that shows its fade value through the alpha of an Image, a RawImage or
 * both.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/framework/foundation/GuiGeneric.h"

class Image;
class RawImage;

// Fading image.
class GuiImage : public ::GuiGeneric {
  public:
    // StartExtended looks up both references again, replacing any value assigned earlier.
    Ref<::Image> imageComponent;
    Ref<::RawImage> rawImageComponent;

    void StartExtended() override;
    void UpdateExtended() override;
    ::Image* GetImageComponent() const;
};
