#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

// One pointer as the interface sees it this frame.
struct PointerSample {
    int id = PointerEventData::kMousePointerId;
    Vector2 position;  // pixels, origin bottom left
    bool down = false;
    PointerButton button = PointerButton::Left;
};

// Where the interface reads pointers from: by default the mouse (left, right
// and middle buttons as one pointer) and every touch from Input; a custom
// source replaces it.
class PointerInput {
  public:
    using Source = std::function<void(std::vector<PointerSample>&)>;

    void SetSource(Source source) { source_ = std::move(source); }
    std::vector<PointerSample> Sample() const;

    static void SampleInput(std::vector<PointerSample>& out);

  private:
    Source source_;
};
