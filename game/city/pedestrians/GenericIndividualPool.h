#pragma once

#include <vector>

#include "engine/core/Ref.h"

class GenericIndividual;
class IndividualPath;

// The pooled copies of one pedestrian template.
struct GenericIndividualPool {
    // Counts pools ever created; never reset.
    static inline int GENERIC_INDIVIDUAL_POOL_INDEX = 0;

    Ref<::GenericIndividual> baseTemplate;
    std::vector<Ref<::GenericIndividual>> genericIndividualList;
    std::vector<Ref<::IndividualPath>> linkedIndividualPath;
};
