/*
 * Finds the car that a part belongs to by climbing the transform hierarchy.
 */
#include "game/framework/vehicles/car/BasicFunctions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_STRUCT(car::BasicFunctions) {}

namespace car {

::CarController* BasicFunctions::GetParentCarController(::Transform* t) {
    // The climb starts at `t` itself; a null `t` yields nullptr.
    for (; t; t = t->parent())
        if (auto* car = t->gameObject()->GetComponent<::CarController>()) return car;
    return nullptr;
}

}  // namespace car
