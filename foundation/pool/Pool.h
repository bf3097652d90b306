#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/collections/ArgumentErrors.h"

namespace game {

// Reusable items made once and handed out and taken back without being made
// again: repeated UI rows and markers, floating income texts. The pool does
// nothing to the items themselves; its owner shows, hides and resets them
// around Take and Recycle. Items are compared with the item type's equality
// (engine::Handle compares the object it refers to).
template <class T>
class Pool {
public:
    // Makes initialCount items with the creator. When allowTakingWhenEmpty is
    // true, Take makes one more item whenever none is ready.
    Pool(std::function<T()> creator, int initialCount, bool allowTakingWhenEmpty) {
        if (!creator) {
            throw ArgumentError("Value cannot be null.", "pCreator");
        }
        if (initialCount < 0) {
            throw ArgumentOutOfRangeError("Initial count cannot be negative", "pInitialCount");
        }
        creator_ = std::move(creator);
        allowTakingWhenEmpty_ = allowTakingWhenEmpty;
        inactive_.reserve(static_cast<std::size_t>(initialCount));
        while (inactive_.size() < static_cast<std::size_t>(initialCount)) {
            inactive_.push_back(creator_());
        }
    }

    // The number of items ready to be taken.
    [[nodiscard]] int Count() const { return static_cast<int>(inactive_.size()); }
    [[nodiscard]] bool IsEmpty() const { return inactive_.empty(); }
    // Whether Take will hand out an item.
    [[nodiscard]] bool CanTake() const { return allowTakingWhenEmpty_ || !IsEmpty(); }

    // Hands out the ready item recycled last (made if the pool may grow), or
    // nothing when none is ready and the pool may not grow.
    std::optional<T> Take() {
        if (inactive_.empty()) {
            if (!allowTakingWhenEmpty_) {
                return std::nullopt;
            }
            inactive_.push_back(creator_());
        }
        T item = std::move(inactive_.back());
        inactive_.pop_back();
        active_.push_back(item);
        return item;
    }

    // Takes back an item this pool handed out. An item of another pool, one
    // never taken or one already recycled is a programming error (std::logic_error).
    void Recycle(const T& item) {
        const auto found = std::find(active_.begin(), active_.end(), item);
        if (found == active_.end()) {
            throw std::logic_error("An item was recycled even though it was not part of the pool");
        }
        inactive_.push_back(item);
        active_.erase(found);
    }

    // Copies of the ready items and of the items handed out (in the order taken).
    [[nodiscard]] std::vector<T> GetInactive() const { return inactive_; }
    [[nodiscard]] std::vector<T> GetActive() const { return active_; }

private:
    std::vector<T> inactive_;
    std::vector<T> active_;
    std::function<T()> creator_;
    bool allowTakingWhenEmpty_ = false;
};

}  // namespace game
