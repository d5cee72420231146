/*
 * Registers the four lane flags so that scenes can set them by name.
 */
#include "game/city/traffic/delaytraffic.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(delaytraffic, Behaviour) {
    FIELDS(path1, path2, path4, pathinterior);
}
