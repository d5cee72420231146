#include "game/framework/combat/GenericReinforcementBox.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericReinforcementBox, Behaviour) {
    FIELDS(objectTakenSound, lifeForMainCharacter, timeToReappear, basePosition, baseScale, baseRotation,
           counterBeforeReappear, haveToReappear, reappearSpline, audioSourcesContainer, audioEmitterObject);
}
