#include "game/framework/foundation/GenericObjectBase.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(GenericObjectBase::cWorkingState, "undefined", "enabled", "disabled");
REGISTER_COMPONENT(GenericObjectBase, GenericBaseOfAll) {
    type.Field("hudName", &GenericObjectBase::hudName)
        .Field("manualWorkingDistance", &GenericObjectBase::manualWorkingDistance)
        .Field("heightWorkingRange", &GenericObjectBase::heightWorkingRange)
        .Field("temporalInfiniteWorkingDistance", &GenericObjectBase::temporalInfiniteWorkingDistance)
        .Field("workingState", &GenericObjectBase::workingState);
}
