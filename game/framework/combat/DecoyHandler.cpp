/*
 * Picks a lure for a given position by scanning the static list that GenericDecoy keeps; the
 * handler itself stores no decoys.
 */
#include "game/framework/combat/DecoyHandler.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GenericDecoy.h"
#include "game/framework/foundation/BasicDefines.h"

REGISTER_COMPONENT(DecoyHandler, Behaviour) {
    FIELDS(allowDecoyThrowing);
}

void DecoyHandler::Start() {
    Singleton = this;
}

Vector3 DecoyHandler::GetNearDecoyPosition(const Vector3& tPosition) const {
    Vector3 result = foundation::BasicDefines::TOO_FAR_POSITION;
    for (const Ref<GenericDecoy>& decoy : GenericDecoy::decoyList) {
        if (!decoy || !decoy->GetIsWorking()) continue;
        const Vector3 at = decoy->transform()->position();
        // The limit is exclusive: with an influence of 30, a decoy exactly 30 away is out of
        // reach.
        if (Vector3::Distance(at, tPosition) < decoy->Influence) result = at;
    }
    return result;
}
