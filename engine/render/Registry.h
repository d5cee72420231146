#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

// Enabled components of one kind, in the order they were enabled. Entries of
// destroyed objects read null and are dropped on the next listing.
template <class T>
class Registry {
  public:
    void Add(T* item) {
        if (std::find_if(items_.begin(), items_.end(), [&](const Ref<T>& r) { return r.get() == item; }) ==
            items_.end())
            items_.emplace_back(item);
    }
    void Remove(T* item) {
        items_.erase(std::remove_if(items_.begin(), items_.end(),
                                    [&](const Ref<T>& r) { return !r || r.get() == item; }),
                     items_.end());
    }
    std::vector<T*> Items() {
        std::vector<T*> out;
        out.reserve(items_.size());
        size_t live = 0;
        for (auto& r : items_)
            if (T* t = r.get()) {
                out.push_back(t);
                items_[live++] = r;
            }
        items_.resize(live);
        return out;
    }

  private:
    std::vector<Ref<T>> items_;
};
