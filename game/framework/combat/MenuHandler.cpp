/*
 * Runs the start menu as a four-state machine driven through HandleButton, where the name of the
 * button's object decides the action. Continue and Back move menuState, while scene, detail and
 * difficulty names record a choice and leave the state as it is. Start has to run first, because
 * it publishes the singleton that buttons report to and finds the menu's parts by name. Update
 * then derives the camera target and the fading of the back and continue buttons from menuState.
 * The last Continue hands selectedLevel to the scene connector.
 */
#include "game/framework/combat/MenuHandler.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Cursor.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/Button3D.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/GenericText.h"
#include "game/framework/combat/MenuButton2D.h"
#include "game/framework/combat/SceneConnector.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_ENUM(MenuHandler::MenuState, "selectingSceneLevel", "selectingDetailLevel", "selectingDifficulty",
              "showingPackUpdates");
REGISTER_COMPONENT(MenuHandler, Behaviour) {
    FIELDS(MenuButton_Back, MenuButton_Continue, actualSelectedSceneButton, actualDetailLevelButton,
           actualDifficulySceneButton, counterBetweenSelections, textPackUpdates, menuCamera,
           cameraBasePosition, cameraTarget, cameraMovementSpline, selectedLevel, menuState);
}

namespace {

using State = MenuHandler::MenuState;
using Difficulty = GenericSceneConfiguration::Difficulty;

constexpr std::string_view kDetailPrefix = "MenuButton_DetailLevel_";
constexpr std::string_view kScenePrefix = "MenuButton_SelectedScene_";
constexpr std::string_view kDifficultyPrefix = "MenuButton_Difficulty";

// The whole number after a prefix; 0 when the rest is no number.
int NumberAfter(std::string_view name, std::string_view prefix) {
    // The name must be at least as long as the prefix, or substr throws; callers check starts_with
    // first.
    std::string_view rest = name.substr(prefix.size());
    int value = 0;
    // A failed parse leaves value at its initial 0, and parsing stops at the first non-digit, so
    // "MenuButton_DetailLevel_3" gives 3.
    std::from_chars(rest.data(), rest.data() + rest.size(), value);
    return value;
}

// Null covers both a missing child and a child without the component, so callers test one pointer.
template <class T>
T* Descendant(Component& root, const char* name) {
    Transform* t = foundation::BasicFunctions::GetTransformInChildsByName(root.transform(), name);
    return t ? t->GetComponent<T>() : nullptr;
}

}  // namespace

void MenuHandler::Start() {
    Singleton = this;
    MenuButton_Back = Descendant<::MenuButton2D>(*this, "MenuButton_Back");
    MenuButton_Continue = Descendant<::MenuButton2D>(*this, "MenuButton_Continue");
    // Both start invisible; FadeButtons then brings in whichever the current state allows.
    for (::MenuButton2D* button : {MenuButton_Back.get(), MenuButton_Continue.get()})
        if (button) button->SetFading(0.0f);
    textPackUpdates = Descendant<::GenericText>(*this, "TextPackUpdates");
    menuCamera = Descendant<Camera>(*this, "MenuCamera");
    if (menuCamera) cameraBasePosition = menuCamera->transform()->position();
    cameraTarget = cameraBasePosition;
    cameraMovementSpline.Clear();
    // Two equal points give the spline a resting place at the base position, since MoveCamera
    // reads a point from it even when no slide is due.
    cameraMovementSpline.AddPoint(cameraBasePosition, false);
    cameraMovementSpline.AddPoint(cameraBasePosition, true);
    cameraMovementSpline.ForceEnd();
    // Scene button 1 agrees with selectedLevel's default of 2, so continuing without choosing
    // loads the scene shown as selected.
    Preselect(actualSelectedSceneButton, std::string(kScenePrefix) + "1");
    Preselect(actualDetailLevelButton,
              std::string(kDetailPrefix) + std::to_string(GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL));
    Preselect(actualDifficulySceneButton, std::string(kDifficultyPrefix) + "Medium");
}

void MenuHandler::Update() {
    Cursor::SetVisible(true);
    Cursor::SetLockState(CursorLockMode::None);
    // The enumerators' order is the stations' order: selectingDifficulty has value 2, so its
    // target lies 240 along x from the base. Reordering the enum would move the stations.
    cameraTarget = cameraBasePosition + Vector3(kStationSpacing * static_cast<float>(menuState), 0.0f, 0.0f);
    FadeButtons();
    MoveCamera();
    counterBetweenSelections = std::max(counterBetweenSelections - Time::deltaTime(), 0.0f);
    WriteVersionPage();
}

// ---- presses

void MenuHandler::HandleButton(::GenericButton* button) {
    // Presses during the lock are dropped rather than queued, and they do not restart it.
    if (!button || counterBetweenSelections > 0.0f) return;
    counterBetweenSelections = kTimeBetweenSelections;
    const std::string& name = button->gameObject()->name();
    if (name == "MenuButton_Continue") {
        Continue();
    } else if (name == "MenuButton_Back") {
        Back();
    } else if (name.starts_with(kDetailPrefix)) {
        SetActualDetailLevelButton(button);
        GenericSceneConfiguration::DEFAULT_DETAIL_LEVEL = NumberAfter(name, kDetailPrefix);
    } else if (name.starts_with(kScenePrefix)) {
        SetActualSelectedSceneButton(button);
        // Scene button n loads build index n + 1: the boot scene and the menu come first.
        selectedLevel = NumberAfter(name, kScenePrefix) + 1;
    } else if (name.starts_with(kDifficultyPrefix)) {
        // The rest of the name is the difficulty word: "MenuButton_DifficultyHard" passes on
        // "Hard".
        ChooseDifficulty(button, name.substr(kDifficultyPrefix.size()));
    } else {
        Debug::Log("NOTE -> Menu button undefined: " + name);
    }
}

void MenuHandler::Continue() {
    switch (menuState) {
        case State::selectingDetailLevel:
            menuState = State::selectingDifficulty;
            break;
        case State::selectingDifficulty:
            menuState = State::showingPackUpdates;
            break;
        // The last station has no successor, so menuState stays put here and a further Continue
        // asks for the level again.
        case State::showingPackUpdates:
            if (auto* connector = combat::SceneConnector::Singleton.get())
                connector->GoToLevelByIndex(selectedLevel);
            else
                Debug::Log(
                    "NOTE -> Singleton not defined, please read _README (IMPORTANT!!!!).txt inside "
                    "_Documentation "
                    "to correctly configure all");
            break;
        case State::selectingSceneLevel:
            menuState = State::selectingDetailLevel;
            break;
    }
}

// The final branch takes both the detail and the scene station to the scene station, so going back
// stops at the first.
void MenuHandler::Back() {
    if (menuState == State::showingPackUpdates)
        menuState = State::selectingDifficulty;
    else if (menuState == State::selectingDifficulty)
        menuState = State::selectingDetailLevel;
    else
        menuState = State::selectingSceneLevel;
}

void MenuHandler::ChooseDifficulty(::GenericButton* button, const std::string& word) {
    SetActualSelectedDifficultyButton(button);
    if (word == "Easy")
        GenericSceneConfiguration::DIFFICULTY_MODE = Difficulty::easy;
    else if (word == "Medium")
        GenericSceneConfiguration::DIFFICULTY_MODE = Difficulty::medium;
    else if (word == "Hard")
        GenericSceneConfiguration::DIFFICULTY_MODE = Difficulty::hard;
    else
        Debug::Log("NOTE -> selectedDifficulty not defined: " + word);
}

void MenuHandler::SetActualDetailLevelButton(::GenericButton* button) {
    Select(actualDetailLevelButton, button);
}

void MenuHandler::SetActualSelectedSceneButton(::GenericButton* button) {
    Select(actualSelectedSceneButton, button);
}

void MenuHandler::SetActualSelectedDifficultyButton(::GenericButton* button) {
    Select(actualDifficulySceneButton, button);
}

// The old button is released before the new one is stored, or two of a group would spin at once.
// The new button's flag is not set here: MenuButton3D sets its own once HandleButton returns. A
// null button or one that is not a Button3D leaves the group's reference unchanged.
void MenuHandler::Select(Ref<::Button3D>& group, ::GenericButton* button) {
    if (group) group->ResetMissingScriptsFinderVariables();
    if (auto* button3D = dynamic_cast<::Button3D*>(button)) group = button3D;
}

// Sets the flag itself, as no press is involved. When the object or its Button3D is missing, the
// group keeps its reference; if that is empty, StateHasSelection reports false and continue stays
// hidden at that station.
void MenuHandler::Preselect(Ref<::Button3D>& group, const std::string& name) {
    GameObject* object = GameObject::Find(name);
    ::Button3D* button = object ? object->GetComponent<::Button3D>() : nullptr;
    if (!button) return;
    button->selected = true;
    group = button;
}

// ---- the per-frame steps

bool MenuHandler::StateHasSelection() const {
    switch (menuState) {
        case State::selectingSceneLevel:
            return static_cast<bool>(actualSelectedSceneButton);
        case State::selectingDetailLevel:
            return static_cast<bool>(actualDetailLevelButton);
        case State::selectingDifficulty:
            return static_cast<bool>(actualDifficulySceneButton);
        case State::showingPackUpdates:
            return true;
    }
    // Reached only if menuState holds a value outside the enumerators, since each of them returns
    // above.
    return false;
}

void MenuHandler::FadeButtons() {
    if (MenuButton_Back) MenuButton_Back->SetFadingByExternal(menuState != State::selectingSceneLevel);
    if (MenuButton_Continue) MenuButton_Continue->SetFadingByExternal(StateHasSelection());
}

void MenuHandler::MoveCamera() {
    if (!menuCamera) return;
    Transform* camera = menuCamera->transform();
    // While the camera is short of the target, the path is rebuilt each frame from where it
    // stands, so a station change in mid-slide redirects it without a jump.
    if (camera->position() != cameraTarget) {
        cameraMovementSpline.Clear();
        cameraMovementSpline.AddPoint(camera->position(), false);
        cameraMovementSpline.AddPoint(cameraTarget, true);
        cameraMovementSpline.Restart();
    }
    cameraMovementSpline.UpdateUntilEnd(kCameraSpeed * Time::deltaTime());
    camera->SetPosition(cameraMovementSpline.GetActualPoint());
}

// Runs every frame, so layout or text set on this object elsewhere is overwritten. The text is
// assigned even when there is no TextMesh to lay out.
void MenuHandler::WriteVersionPage() {
    if (!textPackUpdates) return;
    if (auto* mesh = textPackUpdates->GetComponent<TextMesh>()) {
        mesh->alignment = TextAlignment::Left;
        mesh->anchor = TextAnchor::LowerCenter;
        mesh->fontSize = kVersionFontSize;
    }
    textPackUpdates->baseText = std::string("Version ") + VERSION + "\nIn the next updates you will find:\n" +
                                "\n      - More vehicles (including air and sea)" +
                                "\n      - New scenes, decoys and traps" + "\n      - Gameplay improvements" +
                                "\n      - Better sounds and particles" +
                                "\n      - More weapons (grenades, sniper rifle and more)";
}
