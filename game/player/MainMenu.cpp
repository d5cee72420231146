/*
 * Draws a two-column menu in OnGUI and applies its clicks to the player found in Start. Styles are
 * built once from the skin, and Layout then refreshes sizes before the buttons are drawn. The
 * toggles change the player at once, while a resume sets a flag that the next Update turns into
 * the restored time scale, cleared player flags and a hidden menu. The player reference may be
 * null, so code that needs it checks first.
 */
#include "game/player/MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/services/Application.h"
#include "engine/services/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUISkin.h"
#include "game/StoreKeys.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponPivot.h"

REGISTER_COMPONENT(MainMenu, Behaviour) {
    FIELDS(FPSPlayerComponent, scaleWithScreenSize, NpcGroups, font, GuiTint, btnTextColor,
           btnActiveTextColor, initSyles, fontSizeScaled, titleFontSizeScaled, fontSize, titleFontSize,
           menuPosV, menuPosH, buttonHeight, buttonWidth, buttonHeightScaled, buttonWidthScaled,
           buttonHeightAmt, buttonWidthAmt, buttonSpacing, buttonV, buttonH, resumePress, aSource,
           buttonClickFx, invulClickFx, giveAllClickFx, beepClickFx, buttonFxVol, invulFxVol, giveAllFxVol,
           beepFxVol, toggleButtonStyle1, toggleButtonStyle2, toggleButtonStyle3, mainButtonSyle,
           mapButtonStyle, titleStyle, npcGoupsNull, hungerThirstActive);
    METHODS(ResumeGame, GiveAllWeapons, ToggleInvulnerable, ToggleHungerAndThirst, ToggleFreeAimZooming,
            ExitGame);
}

namespace {

constexpr int kRequiredGroups = 3;
constexpr int kMenuRows = 6;
const Color kOffText(0.5f, 0.5f, 0.5f, 1.0f);

// Works on a copy, so the base style that the plain buttons share keeps its own colours.
GUIStyle ToggleStyle(const GUIStyle& base, bool on, const Color& activeColor) {
    GUIStyle s = base;
    s.normal.textColor = on ? activeColor : kOffText;
    s.hover.textColor = Color::white;
    return s;
}

}  // namespace

void MainMenu::Start() {
    if (GameObject* cam = GameObject::Find("Main Camera"))
        if (CameraControl* control = cam->GetComponent<CameraControl>(); control && control->playerObj)
            FPSPlayerComponent = control->playerObj->GetComponent<FPSPlayer>();
    aSource = gameObject()->AddComponent<AudioSource>();
    aSource->spatialBlend = 0.0f;
    aSource->volume = 1.0f;
    aSource->playOnAwake = false;
    // The thirst flag alone decides the starting state of the combined toggle; from then on
    // ToggleHungerAndThirst sets both player flags together.
    if (FPSPlayerComponent) hungerThirstActive = FPSPlayerComponent->usePlayerThirst;
    ChooseNpcGroup();
    // Comes last, after the player and audio source are set up, so the menu stays hidden until
    // something enables it.
    SetEnabled(false);
}

void MainMenu::ChooseNpcGroup() {
    // The first three entries must exist and be set; otherwise the groups keep whatever active
    // state they had.
    const bool enough = NpcGroups.size() >= kRequiredGroups && NpcGroups[0] && NpcGroups[1] && NpcGroups[2];
    if (!enough) {
        npcGoupsNull = true;
        return;
    }
    // Switching the groups off first leaves at most one active. A stored type of 5 with three
    // groups fails the range check below, so none is turned on.
    for (auto& group : NpcGroups)
        if (group) group->SetActive(false);
    const int chosen = KeyValueStore::GetInt(StoreKeys::kGameType);
    if (chosen >= 0 && chosen < static_cast<int>(NpcGroups.size()) && NpcGroups[chosen])
        NpcGroups[chosen]->SetActive(true);
}

void MainMenu::Update() {
    if (!resumePress) return;
    if (FPSPlayer* p = FPSPlayerComponent.get()) {
        // menuTime holds the time scale to go back to, which need not be 1: the test resumes at
        // 0.35.
        Time::SetTimeScale(p->menuTime);
        p->paused = false;
        p->menuDisplayed = false;
    }
    // Without this reset the menu would close itself again in the first Update after being
    // reopened.
    resumePress = false;
    SetEnabled(false);
}

void MainMenu::PlayButtonFx(AudioClip* clip, float volume) {
    if (aSource && clip) aSource->PlayOneShot(clip, volume);
}

void MainMenu::ResumeGame() {
    // Just marks the request; time scale and player flags stay as they are until Update runs.
    resumePress = true;
    PlayButtonFx(buttonClickFx.get(), buttonFxVol);
}

void MainMenu::GiveAllWeapons() {
    if (FPSPlayerComponent && FPSPlayerComponent->PlayerWeaponsComponent)
        FPSPlayerComponent->PlayerWeaponsComponent->GiveAllWeaponsAndAmmo();
    PlayButtonFx(giveAllClickFx.get(), giveAllFxVol);
}

void MainMenu::ToggleInvulnerable() {
    FPSPlayer* p = FPSPlayerComponent.get();
    if (!p) return;
    p->invulnerable = !p->invulnerable;
    if (p->invulnerable)
        PlayButtonFx(invulClickFx.get(), invulFxVol);
    else
        PlayButtonFx(beepClickFx.get(), beepFxVol);
}

void MainMenu::ToggleHungerAndThirst() {
    FPSPlayer* p = FPSPlayerComponent.get();
    if (!p) return;
    hungerThirstActive = !hungerThirstActive;
    p->usePlayerHunger = hungerThirstActive;
    p->usePlayerThirst = hungerThirstActive;
    if (hungerThirstActive) {
        // Passing minus the maximum empties the counter, so switching the feature on starts from
        // zero instead of from old values such as 40.
        p->UpdateHunger(-p->maxHungerPoints);
        p->UpdateThirst(-p->maxThirstPoints);
        PlayButtonFx(buttonClickFx.get(), buttonFxVol);
    } else {
        PlayButtonFx(beepClickFx.get(), beepFxVol);
    }
}

bool MainMenu::freeAimOn() const {
    const FPSPlayer* p = FPSPlayerComponent.get();
    return p && p->WeaponPivotComponent && p->WeaponPivotComponent->deadzoneZooming;
}

void MainMenu::ToggleFreeAimZooming() {
    if (FPSPlayerComponent && FPSPlayerComponent->WeaponPivotComponent)
        FPSPlayerComponent->WeaponPivotComponent->ToggleDeadzoneZooming();
    // The state is read back after the toggle, so the sound matches what the pivot now reports;
    // with no player or pivot it counts as off.
    if (freeAimOn())
        PlayButtonFx(buttonClickFx.get(), buttonFxVol);
    else
        PlayButtonFx(beepClickFx.get(), beepFxVol);
}

void MainMenu::ExitGame() {
    PlayButtonFx(buttonClickFx.get(), buttonFxVol);
    // Clearing the stored type before quitting makes the next start choose group 0.
    KeyValueStore::SetInt(StoreKeys::kGameType, 0);
    Application::Quit();
}

void MainMenu::BuildStyles() {
    GUISkin* skin = GUI::skin();
    // Returning before initSyles is set means OnGUI tries again on its next call.
    if (!skin) return;
    if (font) skin->font = font;
    // These assignments replace whole styles, font size included, so Layout has to run after this
    // method.
    mainButtonSyle = skin->button;
    mainButtonSyle.normal.textColor = btnTextColor;
    mainButtonSyle.hover.textColor = Color::white;
    mapButtonStyle = mainButtonSyle;
    if (npcGoupsNull) mapButtonStyle.normal.textColor = kOffText;
    titleStyle = skin->box;
    titleStyle.normal.textColor = Color::white;
    initSyles = true;
}

void MainMenu::Layout() {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    if (scaleWithScreenSize) {
        buttonHeightAmt = buttonHeightScaled * h;
        buttonWidthAmt = buttonWidthScaled * w;
        mainButtonSyle.fontSize = Mathf::RoundToInt(fontSizeScaled * w);
        titleStyle.fontSize = Mathf::RoundToInt(titleFontSizeScaled * w);
    } else {
        buttonHeightAmt = buttonHeight;
        buttonWidthAmt = buttonWidth;
        mainButtonSyle.fontSize = fontSize;
        titleStyle.fontSize = titleFontSize;
    }
    // Centres the gap between the two columns on menuPosH. With w 1000, menuPosH 0.5, width 310
    // and spacing 10, the left column starts at 185 and ends at 495, and the right one starts at
    // 505.
    buttonH = menuPosH * w - buttonWidthAmt - buttonSpacing / 2.0f;
    buttonV = menuPosV * h;
}

void MainMenu::OnGUI() {
    GUI::SetColor(GuiTint);
    if (!initSyles) BuildStyles();
    Layout();
    const float bw = buttonWidthAmt;
    const float bh = buttonHeightAmt;
    const float s = buttonSpacing;
    // The panel starts one row above buttonV to make room for the title strip. With height 75 and
    // spacing 10 it is 6 * 85 = 510 tall and ends at buttonV + 425, 10 below the last button.
    const Rect back(buttonH - s, buttonV - bh - s, 2.0f * bw + 3.0f * s, kMenuRows * (s + bh));
    GUI::Box(back, "");
    GUI::Box(Rect(back.x, back.y, back.width, bh), "", titleStyle);
    if (GUI::Button(Rect(buttonH, buttonV, bw, bh), "Resume Game", mainButtonSyle)) ResumeGame();
    const float right = buttonH + bw + s;
    auto row = [&](int i) { return Rect(right, buttonV + static_cast<float>(i) * (s + bh), bw, bh); };
    const FPSPlayer* p = FPSPlayerComponent.get();
    // The toggle colours are worked out before the buttons are handled, so a click shows its new
    // colour on the following OnGUI call.
    toggleButtonStyle1 = ToggleStyle(mainButtonSyle, p && p->invulnerable, btnActiveTextColor);
    toggleButtonStyle2 = ToggleStyle(mainButtonSyle, hungerThirstActive, btnActiveTextColor);
    toggleButtonStyle3 = ToggleStyle(mainButtonSyle, freeAimOn(), btnActiveTextColor);
    if (GUI::Button(row(0), "Give All Weapons", mainButtonSyle)) GiveAllWeapons();
    if (GUI::Button(row(1), "Invulnerable", toggleButtonStyle1)) ToggleInvulnerable();
    if (GUI::Button(row(2), "Hunger and Thirst", toggleButtonStyle2)) ToggleHungerAndThirst();
    if (GUI::Button(row(3), "Free Aim Zooming", toggleButtonStyle3)) ToggleFreeAimZooming();
    if (GUI::Button(row(4), "Exit Game", mainButtonSyle)) ExitGame();
}
