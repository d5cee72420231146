#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

// Enabled components of one kind, in the order they were enabled. Entries of
// destroyed objects read null and are dropped on the next listing.
//
// A pooled car switched on or off enables or disables a dozen renderers among the city's thousands, so
// joining and leaving cost a look-up, not a walk through the list: a leaver leaves a hole, and the holes
// are closed up by a listing once they are a good part of the list.
template <class T>
class Registry {
  public:
    void Add(T* item) {
        auto [it, fresh] = index_.try_emplace(item, items_.size());
        if (!fresh) {
            // The address may belong to a new object now, its old one destroyed without leaving.
            if (items_[it->second].get() == item) return;
            it->second = items_.size();
        }
        items_.emplace_back(item);
    }
    void Remove(T* item) {
        auto it = index_.find(item);
        if (it == index_.end()) return;
        Ref<T>& entry = items_[it->second];
        if (entry.get() == item) entry = nullptr;
        index_.erase(it);
    }
    std::vector<T*> Items() {
        std::vector<T*> out;
        out.reserve(items_.size());
        for (const Ref<T>& r : items_)
            if (T* t = r.get()) out.push_back(t);
        if (items_.size() - out.size() > CloseUpAt()) CloseUp();
        return out;
    }

  private:
    static constexpr size_t kFewHoles = 64;

    size_t CloseUpAt() const { return std::max(kFewHoles, items_.size() / 4); }

    void CloseUp() {
        size_t live = 0;
        index_.clear();
        for (Ref<T>& r : items_)
            if (T* t = r.get()) {
                index_[t] = live;
                items_[live++] = std::move(r);
            }
        items_.resize(live);
    }

    std::vector<Ref<T>> items_;
    std::unordered_map<T*, size_t> index_;  // where each entry stands in `items_`
};
