#pragma once

#include "engine/core/Behaviour.h"

class Collider;

// A pickup and its pooled copies: the framework character walking into a money pickup is paid a random
// amount, and the pickup goes back to its ring.
class CatchableItem : public ::Behaviour {
  public:
    enum class cCatchableItem { money, firstaidkit, ammunition };

    ::CatchableItem::cCatchableItem itemType = ::CatchableItem::cCatchableItem::money;
    bool disableOnDistance = true;
    float healthToRestore = 100.0f;

    void OnTriggerEnter(::Collider& other) override;

    // The amount a draw of 0..99 pays: 100, 200, 300 or 500 in 40, 30, 20 and 10 of a hundred draws.
    static int MoneyForDraw(int r);
};
