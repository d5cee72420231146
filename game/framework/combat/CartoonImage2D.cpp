#include "game/framework/combat/CartoonImage2D.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(CartoonImage2D, Behaviour) {
    type.Field("scaleAnimation", &CartoonImage2D::scaleAnimation)
        .Field("scaleAnimationRange", &CartoonImage2D::scaleAnimationRange)
        .Field("scaleAnimationSpeed", &CartoonImage2D::scaleAnimationSpeed)
        .Field("imageComponent", &CartoonImage2D::imageComponent)
        .Field("baseScale", &CartoonImage2D::baseScale)
        .Field("fading", &CartoonImage2D::fading)
        .Field("scaleSpline", &CartoonImage2D::scaleSpline);
}
