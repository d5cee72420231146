/*
 * Lists the record's fields for the type registry by name, so a field added to the struct has to
 * be added here as well to be registered.
 */
#include "game/framework/combat/ConfigParameters.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ConfigParameters) {
    FIELDS(actualTotalCash, actualXSensitibity, actualYSensitibity, placeholder1, placeholder2, placeholder3,
           placeholder4, placeholder5, placeholder6, placeholder7, placeholder8, placeholder9, placeholder10,
           placeholder11, placeholder12, placeholder13, placeholder14, placeholder15, placeholder16,
           placeholder17, placeholder18, listOfUnlockedStages, listOfUnlockedWeapons);
}
