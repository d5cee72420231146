/*
 * Keeps the objects on screen in step with one stored number: a press advances it in the key-value
 * store, and the display is then read back from the store, so the choice needs no field of its
 * own.
 */
#include "game/menus/SelectMus.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"

REGISTER_COMPONENT(SelectMus, Behaviour) {
    FIELDS(Tracks, noaudio);
    METHODS(SelectTrack, UpdateTrack);
}

namespace {

constexpr int kTrackCount = 3;
constexpr int kSilence = 3;  // the choice after the last track

void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void SelectMus::Start() {
    UpdateTrack();
}

void SelectMus::SelectTrack() {
    int track = KeyValueStore::GetInt(StoreKeys::kMusicTrack) + 1;
    // A stored 3 becomes 4 and wraps to 0, as does a larger value.
    if (track > kSilence) track = 0;
    KeyValueStore::SetInt(StoreKeys::kMusicTrack, track);
    UpdateTrack();
}

void SelectMus::UpdateTrack() {
    const int track = KeyValueStore::GetInt(StoreKeys::kMusicTrack);
    if (track < 0 || track > kSilence) return;
    for (int i = 0; i < kTrackCount; ++i)
        if (i < static_cast<int>(Tracks.size())) Show(Tracks[i].get(), i == track);
    Show(noaudio.get(), track == kSilence);
}
