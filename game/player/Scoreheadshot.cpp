/*
 * On each activation notes the stored weapon number and leaves the whole payment to Score::Pay,
 * passing its own two-line text.
 */
#include "game/player/Scoreheadshot.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/player/Score.h"

REGISTER_COMPONENT(Scoreheadshot, Behaviour) {
    FIELDS(score, weapon);
}

void Scoreheadshot::OnEnable() {
    weapon = KeyValueStore::GetInt(StoreKeys::kWeapon);
    Score::Pay(*this, std::string("HEADSHOT \n +").append(std::to_string(score)), score);
}
