#include "game/framework/combat/GenericReinforcementBox.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericReinforcementBox, Behaviour) {
    type.Field("objectTakenSound", &GenericReinforcementBox::objectTakenSound)
        .Field("lifeForMainCharacter", &GenericReinforcementBox::lifeForMainCharacter)
        .Field("timeToReappear", &GenericReinforcementBox::timeToReappear)
        .Field("basePosition", &GenericReinforcementBox::basePosition)
        .Field("baseScale", &GenericReinforcementBox::baseScale)
        .Field("baseRotation", &GenericReinforcementBox::baseRotation)
        .Field("counterBeforeReappear", &GenericReinforcementBox::counterBeforeReappear)
        .Field("haveToReappear", &GenericReinforcementBox::haveToReappear)
        .Field("reappearSpline", &GenericReinforcementBox::reappearSpline)
        .Field("audioSourcesContainer", &GenericReinforcementBox::audioSourcesContainer)
        .Field("audioEmitterObject", &GenericReinforcementBox::audioEmitterObject);
}
