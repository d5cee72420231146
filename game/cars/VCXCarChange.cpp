/*
 * Runs a car selection screen and hands the chosen car over to the driver and the cameras. Awake
 * gathers the cars and puts them out of control, Update glides the main camera to the one at
 * activeObjectIdx, and OnGUI draws the buttons that change the index or the mode. selectScreen
 * decides which buttons show and whether Update moves the camera. The manager, chase and orbit
 * cameras are looked up on this same object, so it has to sit with them.
 */
#include "game/cars/VCXCarChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "engine/services/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUIContent.h"
#include "engine/ui/GUISkin.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXCameraOrbit.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCarControllerV2.h"

REGISTER_COMPONENT(VCXCarChange, Behaviour) {
    FIELDS(objects, activeObject, activeObjectIdx, mainCamera, selectScreen, cameraOffset);
    METHODS(ShowNext, ShowPrevious, SelectShown, BackToSelectScreen);
}

namespace {

constexpr float kViewDistance = 15.0f;
constexpr float kGlide = 5.0f;
constexpr float kButtonWidth = 120.0f;
constexpr float kButtonHeight = 50.0f;
constexpr float kButtonsFromBottom = 100.0f;
constexpr float kPreviousX = -185.0f;  // from the screen's middle
constexpr float kSelectX = -60.0f;
constexpr float kNextX = 65.0f;
constexpr float kBackWidth = 240.0f;
constexpr float kBackFromRight = 270.0f;
constexpr float kBackTop = 350.0f;
constexpr int kNoViewBeforeCycling = 5;  // the camera cycle's next step is its first view
constexpr float kSelectScreenYaw = 140.0f;

}  // namespace

// ---- hooks ----

void VCXCarChange::Awake() {
    CollectCars();
    mainCamera = Camera::main();
}

void VCXCarChange::Start() {
    // Cars that woke after this screen are gathered now.
    if (objects.empty()) CollectCars();
    if (!mainCamera) mainCamera = Camera::main();
    if (objects.empty())
        Debug::LogWarning("VCXCarChange: no car in the scene; the selection screen has nothing to show");
}

void VCXCarChange::Update() {
    if (!selectScreen || !mainCamera) return;
    GameObject* shown = Shown();
    if (!shown) return;
    Transform* cam = mainCamera->transform();
    // The goal lies 15 units back along the camera's own view direction, so the camera slides
    // across without turning.
    const Vector3 goal = shown->transform()->position() - cam->forward() * kViewDistance + cameraOffset;
    // Closes a share of the remaining gap each frame: at 0.02 s a frame that is a tenth, so the
    // move starts fast and settles softly.
    cam->SetPosition(Vector3::Lerp(cam->position(), goal, kGlide * Time::deltaTime()));
}

void VCXCarChange::OnGUI() {
    GUI::skin()->button.alignment = TextAnchor::MiddleCenter;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (!selectScreen) {
        if (GUI::Button(Rect(w - kBackFromRight, kBackTop, kBackWidth, kButtonHeight),
                        GUIContent("Select Screen")))
            BackToSelectScreen();
        // Leaving here keeps the three selection buttons off the screen while a car is driven.
        return;
    }
    // On a 1280 by 720 screen the buttons start at x 455, 580 and 705 and at y 620; each is 120
    // wide, which leaves 5 pixels between them.
    const float top = h - kButtonsFromBottom;
    if (GUI::Button(Rect(w / 2 + kPreviousX, top, kButtonWidth, kButtonHeight), GUIContent("Previous")))
        ShowPrevious();
    if (GUI::Button(Rect(w / 2 + kSelectX, top, kButtonWidth, kButtonHeight), GUIContent("Select")))
        SelectShown();
    if (GUI::Button(Rect(w / 2 + kNextX, top, kButtonWidth, kButtonHeight), GUIContent("Next"))) ShowNext();
}

// ---- the buttons ----

void VCXCarChange::ShowNext() {
    if (objects.empty()) return;
    // With three cars, index 2 goes on to 0; the empty list has returned already, so the index
    // stays inside the list.
    activeObjectIdx = activeObjectIdx + 1 >= static_cast<int>(objects.size()) ? 0 : activeObjectIdx + 1;
}

void VCXCarChange::ShowPrevious() {
    if (objects.empty()) return;
    activeObjectIdx = activeObjectIdx - 1 < 0 ? static_cast<int>(objects.size()) - 1 : activeObjectIdx - 1;
}

void VCXCarChange::SelectShown() {
    VCXCarControllerV2* model = ShownModel();
    // Without a model to drive, the selection screen stays open and nothing has been changed yet.
    if (!model) return;
    selectScreen = false;
    model->canControl = true;
    // A parked car's model may have switched itself off; the chosen car has to drive.
    model->SetEnabled(true);
    // This call toggles. It starts the engine here because gathering the cars and going back to
    // the screen both leave engineRunning false.
    model->KillOrStartEngine();
    Transform* car = model->transform();
    auto* manager = GetComponent<VCXCamManager>();
    if (manager) {
        manager->SetEnabled(true);
        manager->target = car;
    }
    // The manager and the chase camera both get the car before ChangeCamera runs, so the view it
    // switches to already has its target.
    if (auto* chase = GetComponent<VCXCarCamera>()) chase->playerCar = car;
    if (manager) {
        manager->cameraChangeCount = kNoViewBeforeCycling;
        manager->ChangeCamera();
    }
}

void VCXCarChange::BackToSelectScreen() {
    selectScreen = true;
    if (VCXCarControllerV2* model = ShownModel()) {
        model->canControl = false;
        model->engineRunning = false;
    }
    // With the manager, chase and orbit views off, they do not compete with Update for the camera
    // during the glide.
    if (auto* manager = GetComponent<VCXCamManager>()) manager->SetEnabled(false);
    if (auto* chase = GetComponent<VCXCarCamera>()) chase->SetEnabled(false);
    if (auto* orbit = GetComponent<VCXCameraOrbit>()) orbit->SetEnabled(false);
    if (mainCamera) {
        Transform* cam = mainCamera->transform();
        const Quaternion q = cam->rotation();
        cam->SetEulerAngles(Vector3(q.x, kSelectScreenYaw, q.z));
    }
}

// ---- helpers ----

void VCXCarChange::CollectCars() {
    // Cleared first because Start may gather again; otherwise a second pass would list the cars
    // twice.
    objects.clear();
    for (VCXCarControllerV2* model : FindObjectsOfType<VCXCarControllerV2>()) {
        objects.push_back(model->gameObject());
        model->canControl = false;
        model->runEngineAtAwake = false;
        model->engineRunning = false;
    }
    // An index from the scene that no longer fits falls back to the first car; an empty list also
    // gives 0.
    if (activeObjectIdx >= static_cast<int>(objects.size()) || activeObjectIdx < 0) activeObjectIdx = 0;
}

GameObject* VCXCarChange::Shown() const {
    // The index may come from the scene file; one outside the list shows nothing.
    if (activeObjectIdx < 0 || activeObjectIdx >= static_cast<int>(objects.size())) return nullptr;
    return objects[static_cast<size_t>(activeObjectIdx)].get();
}

VCXCarControllerV2* VCXCarChange::ShownModel() const {
    GameObject* shown = Shown();
    return shown ? shown->GetComponent<VCXCarControllerV2>() : nullptr;
}
