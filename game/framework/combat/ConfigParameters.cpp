#include "game/framework/combat/ConfigParameters.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(ConfigParameters) {
    type.Field("actualTotalCash", &ConfigParameters::actualTotalCash)
        .Field("actualXSensitibity", &ConfigParameters::actualXSensitibity)
        .Field("actualYSensitibity", &ConfigParameters::actualYSensitibity)
        .Field("placeholder1", &ConfigParameters::placeholder1)
        .Field("placeholder2", &ConfigParameters::placeholder2)
        .Field("placeholder3", &ConfigParameters::placeholder3)
        .Field("placeholder4", &ConfigParameters::placeholder4)
        .Field("placeholder5", &ConfigParameters::placeholder5)
        .Field("placeholder6", &ConfigParameters::placeholder6)
        .Field("placeholder7", &ConfigParameters::placeholder7)
        .Field("placeholder8", &ConfigParameters::placeholder8)
        .Field("placeholder9", &ConfigParameters::placeholder9)
        .Field("placeholder10", &ConfigParameters::placeholder10)
        .Field("placeholder11", &ConfigParameters::placeholder11)
        .Field("placeholder12", &ConfigParameters::placeholder12)
        .Field("placeholder13", &ConfigParameters::placeholder13)
        .Field("placeholder14", &ConfigParameters::placeholder14)
        .Field("placeholder15", &ConfigParameters::placeholder15)
        .Field("placeholder16", &ConfigParameters::placeholder16)
        .Field("placeholder17", &ConfigParameters::placeholder17)
        .Field("placeholder18", &ConfigParameters::placeholder18)
        .Field("listOfUnlockedStages", &ConfigParameters::listOfUnlockedStages)
        .Field("listOfUnlockedWeapons", &ConfigParameters::listOfUnlockedWeapons);
}
