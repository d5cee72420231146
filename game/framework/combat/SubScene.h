#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

class GameObject;

// Streams a template in by camera distance.
class SubScene : public ::Behaviour {
  public:
    enum class LoadingState { notLoaded, loading, loaded };

    float loadingDistance = 500.0f;
    Ref<::GameObject> subSceneTemplate;
    Ref<::GameObject> lastInstacie;
    std::shared_ptr<::ResourceRequest> lastResourceRequest;
    ::SubScene::LoadingState loadingState = ::SubScene::LoadingState::notLoaded;
};
