/*
 * Builds a list of screen effects on the main camera and moves one index through it, where 0 means
 * none and n means entry n - 1. Start fills the list, checks the starting index and switches that
 * effect on. Next switches the old entry off, advances, switches the new one on and rewrites the
 * label. In night-vision mode the list stays empty, and a use enables a component on the console
 * instead.
 */
#include "game/player/ProvingEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/effects/MobileBloom.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"
#include "game/player/BWEffect.h"
#include "game/player/Glitch.h"
#include "game/player/GlitchEffect.h"
#include "game/player/HotelController.h"
#include "game/player/NoiseEffect.h"
#include "game/player/PopUpText.h"
#include "game/player/PostRenderer.h"
#include "game/player/ShaderEffect_BleedingColors.h"
#include "game/player/ShaderEffect_CRT.h"
#include "game/player/ShaderEffect_CorruptedVram.h"
#include "game/player/ShaderEffect_Scanner.h"
#include "game/player/ShaderEffect_Tint.h"
#include "game/player/ShaderEffect_Unsync.h"
#include "game/player/nightvision.h"

REGISTER_COMPONENT(ProvingEffects, Behaviour) {
    FIELDS(nightVisionSwitch, label, current);
    METHODS(PickUpItem, Next);
}

namespace {

constexpr float kScannerArea = 0.12f;
constexpr float kTintColour = 0.35f;
constexpr float kBWFull = 1.0f;
constexpr float kGlitchIntensity = 0.35f;  // at full strength the picture flips about wildly

template <typename T>
T* AddOff(GameObject* go) {
    T* effect = go->AddComponent<T>();
    effect->SetEnabled(false);
    return effect;
}

}  // namespace

void ProvingEffects::Start() {
    // Has to come before the range check, which needs the length of the list. An index that does
    // not fit falls back to 0.
    if (!nightVisionSwitch) AttachEffects();
    if (current < 0 || current > effectCount()) current = 0;
    Switch(current, true);  // the content may start with one on
    ShowName();
}

void ProvingEffects::AttachEffects() {
    Camera* main = Camera::main();
    // Without a camera the list stays empty, so Next keeps the index at 0 and the name stays "NO
    // EFFECT".
    if (!main) {
        Debug::LogWarning("ProvingEffects on '" + gameObject()->name() +
                          "': no main camera; no screen effects");
        return;
    }
    GameObject* cam = main->gameObject();
    auto* tape = AddOff<PostRenderer>(cam);
    tape->texture = Resources::Load<Texture2D>("PeripheryTape");
    // PostRenderer::Awake set this slot while the texture was still unassigned, so the loaded one
    // is passed on here. The material is empty if the shader was not found.
    if (tape->_material) tape->_material->SetTexture("_SecondaryTex", tape->texture.get());
    effects_.push_back({"VIDEO TAPE", tape});

    // This entry needs two components: GlitchEffect on the camera is set up but not listed, while
    // the listed Glitch sits on the console and is given the camera as its object.
    auto* glitchEffect = AddOff<GlitchEffect>(cam);
    glitchEffect->displacementMap = Resources::Load<Texture2D>("PeripheryDisplace");
    glitchEffect->intensity = kGlitchIntensity;
    auto* glitch = AddOff<Glitch>(gameObject());
    glitch->glitchobject = cam;
    glitch->glitchsound = gameObject();
    effects_.push_back({"GLITCH", glitch});

    auto* noise = AddOff<NoiseEffect>(cam);
    noise->shaderRGB = Shader::Find("Hidden/NoiseShaderRGB");
    noise->shaderYUV = Shader::Find("Hidden/NoiseShaderYUV");
    noise->grainTexture = Resources::Load<Texture2D>("PeripheryGrain");
    noise->scratchTexture = Resources::Load<Texture2D>("PeripheryScratch");
    effects_.push_back({"GRAIN AND SCRATCHES", noise});

    auto* bw = AddOff<BWEffect>(cam);
    bw->intensity = kBWFull;
    effects_.push_back({"BLACK AND WHITE", bw});
    effects_.push_back({"BLEEDING COLOURS", AddOff<ShaderEffect_BleedingColors>(cam)});
    effects_.push_back({"SCANLINES", AddOff<ShaderEffect_CRT>(cam)});
    effects_.push_back({"CORRUPTED MEMORY", AddOff<ShaderEffect_CorruptedVram>(cam)});
    auto* scanner = AddOff<ShaderEffect_Scanner>(cam);
    scanner->area = kScannerArea;
    effects_.push_back({"SCANNER", scanner});
    auto* tint = AddOff<ShaderEffect_Tint>(cam);
    tint->u = tint->v = kTintColour;
    effects_.push_back({"TINT", tint});
    effects_.push_back({"UNSYNC", AddOff<ShaderEffect_Unsync>(cam)});

    auto* bloom = AddOff<MobileBloom>(cam);
    // Bloom is listed with a null effect, which tells Switch to go through this controller.
    bloomSwitch_ = gameObject()->AddComponent<HotelController>();
    bloomSwitch_->myBloomScript = bloom;
    effects_.push_back({"BLOOM", nullptr});
}

void ProvingEffects::PickUpItem(GameObject* /*user*/) {
    if (nightVisionSwitch) {
        if (nightvision* nv = GetComponent<nightvision>()) nv->SetEnabled(true);
        return;
    }
    Next();
}

// Index 0 and indices outside the list are ignored, so callers can pass "none" without a check.
void ProvingEffects::Switch(int index, bool on) {
    if (index < 1 || index > effectCount()) return;
    Entry& e = effects_[index - 1];
    // SwitchBloom takes no argument, so `on` plays no part for bloom: the same call is made on
    // arriving at the entry and on leaving it.
    if (e.effect)
        e.effect->SetEnabled(on);
    else if (bloomSwitch_)
        bloomSwitch_->SwitchBloom();
}

void ProvingEffects::Next() {
    Switch(current, false);
    // The extra slot in the modulus is "none". With 11 effects, 10 leads to 11, and 11 leads to 12
    // % 12 = 0.
    current = effectCount() > 0 ? (current + 1) % (effectCount() + 1) : 0;
    Switch(current, true);
    ShowName();
}

std::string ProvingEffects::currentName() const {
    if (nightVisionSwitch) return "NIGHT VISION";
    if (current < 1 || current > effectCount()) return "NO EFFECT";
    return effects_[current - 1].name;
}

void ProvingEffects::ShowName() {
    if (label) PopUpText::Set(label.get(), currentName());
}
