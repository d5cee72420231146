#include "game/framework/combat/CartoonScoreBoard2D.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(CartoonScoreBoard2D, Behaviour) {
    FIELDS(scaleAnimation, textComponent, baseScale, scaleSpline);
}
