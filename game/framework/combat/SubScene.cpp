/*
 * Streams one piece of scenery in and out as the camera moves. Step is a state machine that makes
 * at most one change per call: in range it requests the template, when the request is done it
 * places a copy, and out of range it destroys the copy and returns to the beginning. Start calls
 * it twice and Update once per frame. Without a main camera or a template the state stays as it
 * is.
 */
#include "game/framework/combat/SubScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/SubSceneHandler.h"

REGISTER_ENUM(SubScene::LoadingState, "notLoaded", "loading", "loaded");
REGISTER_COMPONENT(SubScene, Behaviour) {
    FIELDS(loadingDistance, subSceneTemplate, lastInstacie, loadingState);
}

void SubScene::Start() {
    // The handler sets Singleton in its Awake; with no handler in the scene the piece still
    // streams but is not listed.
    if (auto* handler = ::SubSceneHandler::Singleton.get()) handler->subSceneList.emplace_back(this);
    if (!subSceneTemplate)
        Debug::LogWarning("SubScene " + gameObject()->name() + ": no subSceneTemplate, nothing streams");
    // Twice, so a piece already in range starts loading at once.
    Step();
    Step();
}

void SubScene::Update() {
    Step();
}

void SubScene::Step() {
    ::Camera* camera = Camera::main();
    if (!camera || !subSceneTemplate) return;
    const float d = Vector3::Distance(transform()->position(), camera->transform()->position());
    switch (loadingState) {
        case LoadingState::notLoaded:
            // With the default 500, a distance of 499 starts the load and exactly 500 does not.
            if (d >= loadingDistance) return;
            lastResourceRequest = Resources::LoadAsync<GameObject>(subSceneTemplate->name());
            loadingState = LoadingState::loading;
            break;
        case LoadingState::loading:
            // Distance is not checked here: a piece left behind while loading is still placed, and
            // the next Step removes it.
            if (!lastResourceRequest || !lastResourceRequest->isDone) return;
            Place();
            loadingState = LoadingState::loaded;
            break;
        case LoadingState::loaded:
            if (d < loadingDistance) return;
            if (lastInstacie) Object::Destroy(lastInstacie.get());
            lastInstacie = nullptr;
            // Dropped so that the next approach makes a new request.
            lastResourceRequest.reset();
            loadingState = LoadingState::notLoaded;
            break;
    }
}

void SubScene::Place() {
    GameObject* copy =
        Object::Instantiate(subSceneTemplate.get(), transform()->position(), transform()->rotation());
    copy->SetName(subSceneTemplate->name());
    copy->transform()->SetParent(transform(), true);
    // The template may itself be inactive, and the copy has to show.
    copy->SetActive(true);
    lastInstacie = copy;
}
