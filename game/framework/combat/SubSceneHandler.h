/*
 * Awake publishes the handler in Singleton, through which a SubScene's Start adds itself to the
 * list.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SubScene;

// The scene's list of streamed pieces.
class SubSceneHandler : public ::Behaviour {
  public:
    static inline Ref<::SubSceneHandler> Singleton;

    std::vector<Ref<::SubScene>> subSceneList;

    void Awake() override { Singleton = this; }
};
