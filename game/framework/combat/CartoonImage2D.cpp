#include "game/framework/combat/CartoonImage2D.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(CartoonImage2D, Behaviour) {
    FIELDS(scaleAnimation, scaleAnimationRange, scaleAnimationSpeed, imageComponent, baseScale, fading,
           scaleSpline);
}
