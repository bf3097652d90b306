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
        _creator = std::move(creator);
        _allowTakingWhenEmpty = allowTakingWhenEmpty;
        _inactive.reserve(static_cast<std::size_t>(initialCount));
        while (_inactive.size() < static_cast<std::size_t>(initialCount)) {
            _inactive.push_back(_creator());
        }
    }

    // The number of items ready to be taken.
    [[nodiscard]] int Count() const { return static_cast<int>(_inactive.size()); }
    [[nodiscard]] bool IsEmpty() const { return _inactive.empty(); }
    // Whether Take will hand out an item.
    [[nodiscard]] bool CanTake() const { return _allowTakingWhenEmpty || !IsEmpty(); }

    // Hands out the ready item recycled last (made if the pool may grow), or
    // nothing when none is ready and the pool may not grow.
    std::optional<T> Take() {
        if (_inactive.empty()) {
            if (!_allowTakingWhenEmpty) {
                return std::nullopt;
            }
            _inactive.push_back(_creator());
        }
        T item = std::move(_inactive.back());
        _inactive.pop_back();
        _active.push_back(item);
        return item;
    }

    // Takes back an item this pool handed out. An item of another pool, one
    // never taken or one already recycled is a programming error (std::logic_error).
    void Recycle(const T& item) {
        const auto found = std::find(_active.begin(), _active.end(), item);
        if (found == _active.end()) {
            throw std::logic_error("An item was recycled even though it was not part of the pool");
        }
        _inactive.push_back(item);
        _active.erase(found);
    }

    // Copies of the ready items and of the items handed out (in the order taken).
    [[nodiscard]] std::vector<T> GetInactive() const { return _inactive; }
    [[nodiscard]] std::vector<T> GetActive() const { return _active; }

private:
    std::vector<T> _inactive;
    std::vector<T> _active;
    std::function<T()> _creator;
    bool _allowTakingWhenEmpty = false;
};

}  // namespace game
