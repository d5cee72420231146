#include "game/city/traffic/delaytraffic.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(delaytraffic, Behaviour) {
    type.Field("path1", &delaytraffic::path1)
        .Field("path2", &delaytraffic::path2)
        .Field("path4", &delaytraffic::path4)
        .Field("pathinterior", &delaytraffic::pathinterior);
}
