#pragma once

#include "game/framework/foundation/ZORVirtualInput.h"

// Virtual input of the touch controls.
struct ZORMobileInput : public ::ZORVirtualInput {};
