#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

class GameObject;

// A piece of a large scene that exists only near the main camera: within `loadingDistance` its template
// is loaded by name in the background and a copy placed under the marker; at that distance or more the
// copy goes.
class SubScene : public ::Behaviour {
  public:
    enum class LoadingState { notLoaded, loading, loaded };

    float loadingDistance = 500.0f;
    Ref<::GameObject> subSceneTemplate;
    Ref<::GameObject> lastInstacie;
    std::shared_ptr<::ResourceRequest> lastResourceRequest;
    ::SubScene::LoadingState loadingState = ::SubScene::LoadingState::notLoaded;

    void Start() override;
    void Update() override;

    void Step();

  private:
    void Place();
};
