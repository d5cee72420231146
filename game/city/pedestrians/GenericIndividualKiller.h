#pragma once

#include "game/framework/foundation/GenericKiller.h"

// Hurts pedestrians on contact.
class GenericIndividualKiller : public ::GenericKiller {
  public:
};
