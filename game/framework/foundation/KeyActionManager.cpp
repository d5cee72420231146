/*
 * Registers the key bindings as fields of the component; its behaviour is defined inline in the
 * header.
 */
#include "game/framework/foundation/KeyActionManager.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(KeyActionManager, Behaviour) {
    FIELDS(escapeKey, returnKey, restartKey, reloadCharacterKey, actionKey, cameraKey, boostKey, jumpKey,
           forwardKey, backwardKey, leftKey, rightKey, runKey);
}
