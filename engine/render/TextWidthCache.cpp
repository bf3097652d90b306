/*
 * Keeps widths in a hash table with linear probing, whose entries point into one shared block of
 * key characters. Find and Insert both go through SlotOf, which yields the key's entry or the free
 * slot where it belongs. Entries are never removed singly, only all at once by Clear, so no gap
 * can cut a probe short.
 */
#include "engine/render/TextWidthCache.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace engine::render {

TextWidthCache::TextWidthCache(std::size_t capacity, std::size_t keyBytes)
    : capacity_(std::max<std::size_t>(capacity, 1)),
      // A table at most half full keeps every probe short.
      entries_(std::bit_ceil(capacity_ * 2)),
      keys_(new char[std::max<std::size_t>(keyBytes, 1)]),
      keyBytes_(std::max<std::size_t>(keyBytes, 1)) {}

namespace {

std::uint32_t HashOf(std::string_view key) { return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key)); }

}  // namespace

// Ends only because a free slot always remains: at most capacity_ entries fill a table at least
// twice that size. Capacity 3 gives 8 entries and mask 7, so slot 7 wraps to 0.
std::size_t TextWidthCache::SlotOf(std::string_view key, std::uint32_t hash) const {
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Entry& entry = entries_[slot];
        if (entry.length == 0) return slot;
        if (entry.hash == hash && std::string_view(keys_.get() + entry.offset, entry.length) == key) return slot;
    }
}

std::optional<float> TextWidthCache::Find(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    const Entry& entry = entries_[SlotOf(key, HashOf(key))];
    if (entry.length == 0) return std::nullopt;
    return entry.width;
}

void TextWidthCache::Insert(std::string_view key, float width) {
    // A key longer than all the room is measured each time.
    if (key.empty() || key.size() > keyBytes_) return;
    const std::uint32_t hash = HashOf(key);
    std::size_t slot = SlotOf(key, hash);
    if (entries_[slot].length != 0) {
        entries_[slot].width = width;
        return;
    }
    if (size_ >= capacity_ || keysUsed_ + key.size() > keyBytes_) {
        Clear();
        // The old slot was found by probing past entries that are now gone; keeping it could leave
        // the key where Find stops short of it.
        slot = SlotOf(key, hash);
    }
    std::copy(key.begin(), key.end(), keys_.get() + keysUsed_);
    entries_[slot] = Entry{hash, static_cast<std::uint32_t>(keysUsed_), static_cast<std::uint32_t>(key.size()), width};
    keysUsed_ += key.size();
    ++size_;
}

void TextWidthCache::Clear() {
    std::fill(entries_.begin(), entries_.end(), Entry{});
    keysUsed_ = 0;
    size_ = 0;
}

}  // namespace engine::render
