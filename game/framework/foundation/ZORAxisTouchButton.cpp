#include "game/framework/foundation/ZORAxisTouchButton.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(ZORAxisTouchButton, Behaviour) {
    FIELDS(axisName, axisValue, responseSpeed, returnToCentreSpeed, m_PairedWith);
}
