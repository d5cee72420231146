/*
 * Starts a scene load and draws its progress as two overlaid textures. LoadALevel stores the
 * operation that OnGUI polls, so nothing is drawn before a load begins.
 */
#include "game/framework/foundation/GenericLoadingBar.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/GUI.h"

REGISTER_COMPONENT(GenericLoadingBar, Behaviour) {
    FIELDS(emptyProgressBar, fullProgressBar);
}

namespace {
constexpr float kBarWidth = 100.0f;
constexpr float kBarHeight = 50.0f;
}  // namespace

Routine GenericLoadingBar::LoadALevel(std::string levelName) {
    async = SceneManager::LoadSceneAsync(levelName);
    // Ends the routine at once, without waiting for the load.
    co_return;
}

void GenericLoadingBar::OnGUI() {
    if (!async) return;
    // A bar without its textures draws nothing rather than warning every frame.
    if (emptyProgressBar) GUI::DrawTexture(Rect(0.0f, 0.0f, kBarWidth, kBarHeight), emptyProgressBar.get());
    // Drawn second so that it covers the empty bar; a progress of 0.5 gives a width of 50.
    if (fullProgressBar)
        GUI::DrawTexture(Rect(0.0f, 0.0f, kBarWidth * async->progress, kBarHeight), fullProgressBar.get());
}
