#pragma once

#include "game/framework/foundation/RagdollConfigurator.h"

namespace showroom {
// The character pack uses the framework's ragdoll set-up as is.
using RagdollConfigurator = ::foundation::RagdollConfigurator;
}  // namespace showroom
