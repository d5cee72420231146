#include "game/framework/foundation/GenericLoadingBar.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

REGISTER_COMPONENT(GenericLoadingBar, Behaviour) {
    FIELDS(emptyProgressBar, fullProgressBar);
}
