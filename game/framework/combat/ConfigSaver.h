#pragma once

#include "engine/core/Ref.h"
#include "game/framework/combat/ConfigParameters.h"

// Owner of the settings file.
struct ConfigSaver {
    static inline ::ConfigSaver* Singleton;

    ::ConfigParameters parameters;
};
