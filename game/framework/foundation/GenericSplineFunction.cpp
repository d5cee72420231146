#include "game/framework/foundation/GenericSplineFunction.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(GenericSplineFunction::Cubic) {
    type.Field("a", &GenericSplineFunction::Cubic::a)
        .Field("b", &GenericSplineFunction::Cubic::b)
        .Field("c", &GenericSplineFunction::Cubic::c)
        .Field("d", &GenericSplineFunction::Cubic::d);
}
REGISTER_STRUCT(GenericSplineFunction) {
    type.Field("keyPointVector", &GenericSplineFunction::keyPointVector)
        .Field("pathVector", &GenericSplineFunction::pathVector)
        .Field("keyPointCount", &GenericSplineFunction::keyPointCount)
        .Field("pathCount", &GenericSplineFunction::pathCount)
        .Field("actualLength", &GenericSplineFunction::actualLength)
        .Field("totalLength", &GenericSplineFunction::totalLength)
        .Field("endState", &GenericSplineFunction::endState)
        .Field("lastValue", &GenericSplineFunction::lastValue)
        .Field("intLength", &GenericSplineFunction::intLength)
        .Field("extraMultiplier", &GenericSplineFunction::extraMultiplier)
        .Field("actualSum", &GenericSplineFunction::actualSum)
        .Field("positions", &GenericSplineFunction::positions)
        .Field("k", &GenericSplineFunction::k)
        .Field("gamma", &GenericSplineFunction::gamma)
        .Field("delta", &GenericSplineFunction::delta)
        .Field("D", &GenericSplineFunction::D)
        .Field("pos_cubic", &GenericSplineFunction::pos_cubic)
        .Field("C", &GenericSplineFunction::C)
        .Field("initializeCubics", &GenericSplineFunction::initializeCubics)
        .Field("intermediateSteps", &GenericSplineFunction::intermediateSteps);
}
