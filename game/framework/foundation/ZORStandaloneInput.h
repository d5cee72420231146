#pragma once

#include "game/framework/foundation/ZORVirtualInput.h"

// Virtual input of keyboard and mouse; the active one.
struct ZORStandaloneInput : public ::ZORVirtualInput {};
