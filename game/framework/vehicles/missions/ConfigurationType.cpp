#include "game/framework/vehicles/missions/ConfigurationType.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ConfigurationType) {
    type.Field("playerMoney", &ConfigurationType::playerMoney)
        .Field("distanceRecord", &ConfigurationType::distanceRecord)
        .Field("placeHolder_1", &ConfigurationType::placeHolder_1)
        .Field("placeHolder_2", &ConfigurationType::placeHolder_2)
        .Field("placeHolder_3", &ConfigurationType::placeHolder_3)
        .Field("placeHolder_4", &ConfigurationType::placeHolder_4)
        .Field("placeHolder_5", &ConfigurationType::placeHolder_5)
        .Field("placeHolder_6", &ConfigurationType::placeHolder_6)
        .Field("placeHolder_7", &ConfigurationType::placeHolder_7)
        .Field("placeHolder_8", &ConfigurationType::placeHolder_8)
        .Field("placeHolder_9", &ConfigurationType::placeHolder_9)
        .Field("listOfItemsToUnlock", &ConfigurationType::listOfItemsToUnlock)
        .Field("lastLoadedScene", &ConfigurationType::lastLoadedScene)
        .Field("lastLoadedStartingPoint", &ConfigurationType::lastLoadedStartingPoint);
}
