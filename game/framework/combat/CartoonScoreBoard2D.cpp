#include "game/framework/combat/CartoonScoreBoard2D.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(CartoonScoreBoard2D, Behaviour) {
    type.Field("scaleAnimation", &CartoonScoreBoard2D::scaleAnimation)
        .Field("textComponent", &CartoonScoreBoard2D::textComponent)
        .Field("baseScale", &CartoonScoreBoard2D::baseScale)
        .Field("scaleSpline", &CartoonScoreBoard2D::scaleSpline);
}
