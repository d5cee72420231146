/*
 * Exposes FadeCompleted to calls by name and destroys the owning object when it runs.
 */
#include "game/player/DestroyOnFadeCompletion.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DestroyOnFadeCompletion, Behaviour) {
    METHODS(FadeCompleted);
}

void DestroyOnFadeCompletion::FadeCompleted() {
    Object::Destroy(gameObject());
}
