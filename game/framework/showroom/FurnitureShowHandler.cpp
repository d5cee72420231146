#include "game/framework/showroom/FurnitureShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FurnitureShowHandler, Behaviour) {
    type.Field("furnitureList", &FurnitureShowHandler::furnitureList)
        .Field("actualFurnitureIndex", &FurnitureShowHandler::actualFurnitureIndex)
        .Field("finalFurnitureList", &FurnitureShowHandler::finalFurnitureList)
        .Field("toLeft", &FurnitureShowHandler::toLeft)
        .Field("toRight", &FurnitureShowHandler::toRight);
}
