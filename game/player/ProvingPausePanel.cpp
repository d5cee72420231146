/*
 * Enabling the panel sets the time scale to 0. Continue clears the player's paused flag, shows the
 * controls for driving or walking, sets the scale to 1 and hides the panel; without a player
 * reference it skips the first two steps.
 */
#include "game/player/ProvingPausePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Application.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(ProvingPausePanel, Behaviour) {
    FIELDS(fps);
    METHODS(Continue, Quit);
}

void ProvingPausePanel::OnEnable() {
    Time::SetTimeScale(0.0f);
}

void ProvingPausePanel::Continue() {
    if (fps) {
        fps->paused = false;
        GameObject* controls = fps->driving ? fps->canvasdriving.get() : fps->cf2obj.get();
        if (controls) controls->SetActive(true);
    }
    Time::SetTimeScale(1.0f);
    gameObject()->SetActive(false);
}

void ProvingPausePanel::Quit() {
    Application::Quit();
}
