#include "game/framework/foundation/GenericObjectBase.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericObjectBase::cWorkingState, "undefined", "enabled", "disabled");
REGISTER_COMPONENT(GenericObjectBase, GenericBaseOfAll) {
    FIELDS(hudName, manualWorkingDistance, heightWorkingRange, temporalInfiniteWorkingDistance, workingState);
}
