#include "game/framework/foundation/GenericSplineFunction.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(GenericSplineFunction::Cubic) {
    FIELDS(a, b, c, d);
}
REGISTER_STRUCT(GenericSplineFunction) {
    FIELDS(keyPointVector, pathVector, keyPointCount, pathCount, actualLength, totalLength, endState,
           lastValue, intLength, extraMultiplier, actualSum, positions, k, gamma, delta, D, pos_cubic, C,
           initializeCubics, intermediateSteps);
}
