#pragma once

#include <vector>

#include "engine/core/Ref.h"

class GenericIndividual;
class IndividualPath;

// The pooled copies of one pedestrian template, shared by every path that lists the template.
struct GenericIndividualPool {
    // Counts pools ever created; never reset.
    static inline int GENERIC_INDIVIDUAL_POOL_INDEX = 0;

    Ref<::GenericIndividual> baseTemplate;
    std::vector<Ref<::GenericIndividual>> genericIndividualList;
    std::vector<Ref<::IndividualPath>> linkedIndividualPath;

    GenericIndividualPool() = default;
    // Creates the handler's `maxPool` copies of bp under the pool's own container.
    GenericIndividualPool(::GenericIndividual* bp, ::IndividualPath* parentPath);

    void AddLinkedIndividualPath(::IndividualPath* cpp) { linkedIndividualPath.emplace_back(cpp); }
    // The first copy not in use, for a path linked to this pool; none otherwise.
    ::GenericIndividual* GetFreeGenericIndividualPool(::IndividualPath* cp);
    bool LinksAnyLivePath() const;
};
