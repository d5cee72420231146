#pragma once

#include "engine/core/Behaviour.h"

// A pickup and its pooled copies.
class CatchableItem : public ::Behaviour {
  public:
    enum class cCatchableItem { money, firstaidkit, ammunition };

    ::CatchableItem::cCatchableItem itemType = ::CatchableItem::cCatchableItem::money;
    bool disableOnDistance = true;
    float healthToRestore = 100.0f;
};
