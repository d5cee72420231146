#include "game/framework/showroom/FurnitureShowHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FurnitureShowHandler, Behaviour) {
    FIELDS(furnitureList, actualFurnitureIndex, finalFurnitureList, toLeft, toRight);
}
