#include "game/player/MMCompass.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MMCompass, Behaviour) {
    type.Field("Target", &MMCompass::Target)
        .Field("CompassRoot", &MMCompass::CompassRoot)
        .Field("North", &MMCompass::North)
        .Field("South", &MMCompass::South)
        .Field("East", &MMCompass::East)
        .Field("West", &MMCompass::West)
        .Field("Grade", &MMCompass::Grade)
        .Field("Opposite", &MMCompass::Opposite);
}
