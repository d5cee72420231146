/*
 * Replaces the main camera with a roadside one while the player is near it. Start gathers cameras,
 * listeners and look-at components from the children into lists matched by index, switches them
 * off and hands the look-ats the player. Update then shows the first set in range or falls back to
 * the main camera, with canTrackNow gating the whole search.
 */
#include "game/cars/VCXMainFixedCam.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXChildFixedCam.h"

REGISTER_COMPONENT(VCXMainFixedCam, Behaviour) {
    FIELDS(cams, listeners, childCams, switcher, distances, totalActiveCams, player, mainCamera, mainListener,
           canTrackNow, distanceLimit, minimumFOV, maximumFOV, drawGizmos);
    METHODS(Act);
}

namespace {
constexpr float kFovEase = 2.0f;
}

void VCXMainFixedCam::Start() {
    cams.clear();
    listeners.clear();
    childCams.clear();
    // Passing true includes inactive children, so a set that is switched off in the scene still
    // takes its index.
    for (Camera* c : GetComponentsInChildren<Camera>(true)) cams.push_back(c);
    for (AudioListener* l : GetComponentsInChildren<AudioListener>(true)) listeners.push_back(l);
    for (VCXChildFixedCam* c : GetComponentsInChildren<VCXChildFixedCam>(true)) childCams.push_back(c);
    if (cams.size() != listeners.size() || cams.size() != childCams.size())
        Debug::LogWarning("VCXMainFixedCam: " + std::to_string(cams.size()) + " cameras, " +
                          std::to_string(listeners.size()) + " listeners and " +
                          std::to_string(childCams.size()) +
                          " look-at components; only the complete sets are used");
    if (mainCamera) {
        switcher = mainCamera->GetComponent<VCXCamManager>();
        mainListener = mainCamera->GetComponent<AudioListener>();
    }
    distances.assign(cams.size(), 0.0f);
    for (size_t i = 0; i < cams.size(); ++i) ShowCamera(i, false);
    for (const Ref<VCXChildFixedCam>& c : childCams)
        if (c) c->player = player;
}

void VCXMainFixedCam::Update() {
    // An index is usable only if all three lists have it, so the shortest list sets the limit.
    const size_t n = std::min({cams.size(), listeners.size(), childCams.size()});
    if (!canTrackNow) {
        ShowMain();
        for (size_t i = 0; i < n; ++i) ShowCamera(i, false);
        totalActiveCams = 0;
        return;
    }
    bool anyActive = false;
    totalActiveCams = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!cams[i] || !player) continue;
        const float d = Vector3::Distance(cams[i]->transform()->position(), player->position());
        distances[i] = d;
        // The first camera in list order wins, not the nearest: with distances 80 and 30 and a
        // limit of 100, index 0 is shown.
        if (d > distanceLimit || anyActive) {
            ShowCamera(i, false);
            if (childCams[i]) childCams[i]->transform()->SetRotation(Quaternion::identity);
            continue;
        }
        ShowCamera(i, true);
        // The view narrows as the player moves away: with the defaults, 0 gives 60 degrees, 25
        // gives 40 and 50 gives 20.
        const float fov = Mathf::Lerp(maximumFOV, minimumFOV, 2.0f * d / distanceLimit);
        // Eases towards the target, covering 4 % of the remaining gap in a 0.02 s frame.
        cams[i]->fieldOfView = Mathf::Lerp(cams[i]->fieldOfView, fov, kFovEase * Time::deltaTime());
        // The main listener goes off along with its camera, so sound is heard from the roadside
        // set alone.
        if (mainListener) mainListener->SetEnabled(false);
        if (mainCamera) mainCamera->SetEnabled(false);
        anyActive = true;
        ++totalActiveCams;
    }
    if (!anyActive) {
        ShowMain();
        if (switcher) switcher->cameraChangeCount = 0;
    }
    // The player reference may be replaced during play, so look-ats holding an old one are
    // updated.
    for (const Ref<VCXChildFixedCam>& c : childCams)
        if (c && c->player.get() != player.get()) c->player = player;
}

// Stops the look-ats but leaves cameras and listeners as they are; a later Update re-enables the
// look-at of the set it shows.
void VCXMainFixedCam::Act() {
    for (const Ref<VCXChildFixedCam>& c : childCams)
        if (c) {
            c->SetEnabled(false);
            c->player = player;
        }
}

void VCXMainFixedCam::ShowCamera(size_t i, bool on) {
    if (i < cams.size() && cams[i]) cams[i]->SetEnabled(on);
    if (i < listeners.size() && listeners[i]) listeners[i]->SetEnabled(on);
    if (i < childCams.size() && childCams[i]) childCams[i]->SetEnabled(on);
}

void VCXMainFixedCam::ShowMain() {
    if (mainCamera) mainCamera->SetEnabled(true);
    if (mainListener) mainListener->SetEnabled(true);
}
