/*
 * Creates the copies of one template up front and lends them to the paths linked to the pool. The
 * constructor builds the containers and fills the list; a lookup then returns an inactive copy.
 * Being inactive is the only mark of a free copy, so nothing has to be handed back explicitly.
 */
#include "game/city/pedestrians/GenericIndividualPool.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/BasicDefines.h"
#include "game/city/pedestrians/BasicFunctions.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualHandler.h"
#include "game/city/pedestrians/IndividualPath.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_STRUCT(GenericIndividualPool) {
    FIELDS(baseTemplate, genericIndividualList, linkedIndividualPath);
}

GenericIndividualPool::GenericIndividualPool(GenericIndividual* bp, IndividualPath* parentPath)
    : baseTemplate(bp) {
    // Incremented before use, so the first pool is number 1 and container names differ between
    // pools with the same template.
    const int k = ++GENERIC_INDIVIDUAL_POOL_INDEX;
    IndividualHandler* handler = IndividualHandler::Singleton.get();
    const bool ownContainer = handler && handler->noNavMeshHandle && parentPath;
    // An empty suffix makes pools share one top container; otherwise the path's name and the pool
    // number give this pool its own, placed under the path.
    const std::string suffix =
        ownContainer ? "_" + parentPath->gameObject()->name() + "_pool" + std::to_string(k) : std::string();
    GameObject* container = foundation::BasicFunctions::CreateContainerIfNotExists(
        pedestrians::BasicDefines::INDIVIDUALS_CONTAINER_NAME + suffix);
    if (ownContainer) container->transform()->SetParent(parentPath->transform(), true);
    // Without a template the pool stays empty, though its number is used up and the top container
    // exists.
    if (!bp) return;
    const std::string templateName = bp->gameObject()->name();
    GameObject* poolContainer =
        foundation::BasicFunctions::CreateContainerIfNotExists(templateName + "_Pool_" + std::to_string(k));
    poolContainer->transform()->SetParent(container->transform(), true);
    if (!handler) {
        pedestrians::BasicFunctions::WarnNoHandler();
        return;
    }
    for (int i = 1; i <= handler->maxPool; ++i) {
        GameObject* copy = Object::Instantiate(bp->gameObject());
        copy->SetName(templateName + "_" + std::to_string(i));
        copy->transform()->SetParent(poolContainer->transform(), true);
        genericIndividualList.emplace_back(copy->GetComponent<GenericIndividual>());
    }
}

GenericIndividual* GenericIndividualPool::GetFreeGenericIndividualPool(IndividualPath* cp) {
    bool linked = false;
    for (const Ref<IndividualPath>& p : linkedIndividualPath) linked = linked || (p && p.get() == cp);
    if (!linked) return nullptr;
    // The copy is not reserved here: until the caller activates it, another call returns the same
    // one.
    for (const Ref<GenericIndividual>& copy : genericIndividualList)
        if (copy && !copy->gameObject()->activeSelf()) return copy.get();
    return nullptr;
}

bool GenericIndividualPool::LinksAnyLivePath() const {
    // A path that is being destroyed can still be reachable through its reference, so both
    // conditions are tested.
    for (const Ref<IndividualPath>& p : linkedIndividualPath)
        if (p && !p->isDestroying()) return true;
    return false;
}
