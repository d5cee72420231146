#include "game/player/HealthText.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(HealthText, Behaviour) {
    type.Field("healthGui", &HealthText::healthGui)
        .Field("oldHealthGui", &HealthText::oldHealthGui)
        .Field("showNegativeHP", &HealthText::showNegativeHP)
        .Field("oldWidth", &HealthText::oldWidth)
        .Field("textColor", &HealthText::textColor)
        .Field("horizontalOffset", &HealthText::horizontalOffset)
        .Field("verticalOffset", &HealthText::verticalOffset)
        .Field("fontScale", &HealthText::fontScale);
}
