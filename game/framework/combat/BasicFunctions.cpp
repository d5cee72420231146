/*
 * Looks up owners through the transform hierarchy, forwards messages to the heads-up display and
 * turns the chosen difficulty into a factor. The helpers keep no state of their own; they read the
 * display and connector singletons and the static difficulty mode.
 */
#include "game/framework/combat/BasicFunctions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/MainHUD.h"
#include "game/framework/combat/SceneConnector.h"
#include "game/framework/foundation/GenericEnemyBase.h"

REGISTER_COMPONENT(combat::BasicFunctions, Behaviour) {}

namespace combat {

namespace {

// Starts at t itself, so the nearest owner wins over one further up; a null t skips the loop and
// gives null.
template <typename T>
T* FirstOnSelfOrAncestors(Transform* t) {
    for (Transform* at = t; at != nullptr; at = at->parent()) {
        if (T* found = at->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}

constexpr float kEasyMultiplier = 1.0f;
constexpr float kMediumMultiplier = 2.0f;
constexpr float kHardMultiplier = 4.0f;

}  // namespace

::MainCharacter* BasicFunctions::GetParentMainCharacter(Transform* t) {
    return FirstOnSelfOrAncestors<::MainCharacter>(t);
}

::GenericEnemyBase* BasicFunctions::GetParentGenericEnemyBase(Transform* t) {
    return FirstOnSelfOrAncestors<::GenericEnemyBase>(t);
}

void BasicFunctions::ShowBasicMessage(const std::string& text, float time) {
    if (::MainHUD* hud = ::MainHUD::Singleton.get()) hud->ShowBasicMessage(text, time);
}

float BasicFunctions::GetDifficultyMultiplier() {
    // Comes before the switch, so hard without a connector still gives 1, not 4.
    if (!SceneConnector::Singleton) return kEasyMultiplier;
    switch (::GenericSceneConfiguration::DIFFICULTY_MODE) {
        case ::GenericSceneConfiguration::Difficulty::medium:
            return kMediumMultiplier;
        case ::GenericSceneConfiguration::Difficulty::hard:
            return kHardMultiplier;
        case ::GenericSceneConfiguration::Difficulty::easy:
            break;
    }
    // Reached by easy and by a value that matches no case.
    return kEasyMultiplier;
}

}  // namespace combat
