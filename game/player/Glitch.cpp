/*
 * Turns a glitch effect and its sound on and off together through Switch, which mutes the sound by
 * volume and does not stop it.
 */
#include "game/player/Glitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/GlitchEffect.h"

REGISTER_COMPONENT(Glitch, Behaviour) {
    FIELDS(glitchobject, glitchsound);
}

namespace {
constexpr float kSoundOn = 0.5f;
}  // namespace

void Glitch::OnEnable() {
    Switch(true);
}

void Glitch::OnDisable() {
    // Once the effect's object is gone the sound is left as it is too.
    if (glitchobject) Switch(false);
}

void Glitch::Switch(bool on) {
    // Looked up at each switch; a missing object or component is skipped, and the other half still
    // switches.
    if (GlitchEffect* effect = glitchobject ? glitchobject->GetComponent<GlitchEffect>() : nullptr)
        effect->SetEnabled(on);
    if (AudioSource* sound = glitchsound ? glitchsound->GetComponent<AudioSource>() : nullptr)
        sound->volume = on ? kSoundOn : 0.0f;
}
