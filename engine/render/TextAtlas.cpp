/*
 * Gives texts rectangles on a limited number of pages and remembers them by key; the pixels are
 * the caller's to upload. Insert cuts slots from shelves or takes over a slot of exactly the same
 * size, and Find returns a placed key's slot and stamps it with the frame. Both search one table
 * of slot numbers, probing onwards from the key's hash. Remove only empties a slot, which keeps
 * its position and size for a later text.
 */
#include "engine/render/TextAtlas.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace engine::render {
namespace {

constexpr int kMinSlotWidth = 32;
constexpr int kShelfStep = 8;

std::uint32_t HashOf(std::string_view key) { return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key)); }

}  // namespace

TextAtlas::TextAtlas() : TextAtlas(Limits{}) {}

TextAtlas::TextAtlas(Limits limits) : limits_(limits) {
    limits_.maxPages = std::max(limits_.maxPages, 1);
    limits_.maxSlots = std::max<std::size_t>(limits_.maxSlots, 1);
    slots_.reserve(limits_.maxSlots);
    // This capacity is also the limit on shelves: CutSlot refuses a new one once it is reached.
    shelves_.reserve(static_cast<std::size_t>(limits_.maxPages) *
                     static_cast<std::size_t>(std::max(limits_.pageHeight / kShelfStep, 1)));
    keys_.reset(new char[limits_.maxSlots * limits_.keyRoom]);
    // A table at most half full keeps every probe short.
    table_.assign(std::bit_ceil(limits_.maxSlots * 2), kEmpty);
    pageFill_.assign(static_cast<std::size_t>(limits_.maxPages), 0);
}

std::string_view TextAtlas::KeyOf(std::size_t slot) const {
    return std::string_view(keys_.get() + slot * limits_.keyRoom, slots_[slot].keyLength);
}

// Returns the key's index, or the empty one where it belongs. The mask needs a table size that is
// a power of two, and the loop ends because the table always has empty places.
std::size_t TextAtlas::IndexOf(std::string_view key, std::uint32_t hash) const {
    const std::size_t mask = table_.size() - 1;
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        const std::int32_t slot = table_[index];
        if (slot == kEmpty) return index;
        const Slot& held = slots_[static_cast<std::size_t>(slot)];
        if (held.hash == hash && KeyOf(static_cast<std::size_t>(slot)) == key) return index;
    }
}

std::optional<std::size_t> TextAtlas::Find(std::string_view key, std::uint64_t frame) {
    if (key.empty() || key.size() > limits_.keyRoom) return std::nullopt;
    const std::int32_t slot = table_[IndexOf(key, HashOf(key))];
    if (slot == kEmpty) return std::nullopt;
    slots_[static_cast<std::size_t>(slot)].lastUsed = frame;
    return static_cast<std::size_t>(slot);
}

void TextAtlas::Remove(std::size_t slot) {
    if (slot >= slots_.size()) return;
    Slot& held = slots_[slot];
    if (held.keyLength == 0) return;
    const std::size_t mask = table_.size() - 1;
    // Looked up before keyLength is cleared, since KeyOf needs the length to rebuild the key.
    std::size_t hole = IndexOf(KeyOf(slot), held.hash);
    held.keyLength = 0;
    --size_;
    // Entries after the hole move back into it when their probe passed it.
    for (std::size_t next = (hole + 1) & mask; table_[next] != kEmpty; next = (next + 1) & mask) {
        const std::size_t home = slots_[static_cast<std::size_t>(table_[next])].hash & mask;
        // An entry may fill the hole only if its probe from home passed over it. With the hole at
        // 3 and the entry at 5, home 3 moves and home 4 stays, because IndexOf would not find it
        // in front of its home. The second form serves probes that wrapped past the table's end.
        const bool passesHole = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
        if (passesHole) {
            table_[hole] = table_[next];
            hole = next;
        }
    }
    table_[hole] = kEmpty;
}

std::optional<std::size_t> TextAtlas::CutSlot(int shelfHeight, int slotWidth) {
    if (slots_.size() == limits_.maxSlots) return std::nullopt;
    Shelf* shelf = nullptr;
    for (Shelf& open : shelves_) {
        if (open.height == shelfHeight && open.filled + slotWidth <= limits_.pageWidth) {
            shelf = &open;
            break;
        }
    }
    if (shelf == nullptr) {
        if (shelves_.size() == shelves_.capacity()) return std::nullopt;
        for (int page = 0; page < limits_.maxPages && shelf == nullptr; ++page) {
            int& fill = pageFill_[static_cast<std::size_t>(page)];
            if (fill + shelfHeight > limits_.pageHeight) continue;
            shelves_.push_back(Shelf{page, fill, shelfHeight, 0});
            shelf = &shelves_.back();
            fill += shelfHeight;
            pagesUsed_ = std::max(pagesUsed_, page + 1);
        }
        if (shelf == nullptr) return std::nullopt;
    }
    Slot slot;
    // The place starts inside the slot by the rim, which leaves room for the rim's pixels; Insert
    // fills in the width and height.
    slot.place = Place{shelf->page, shelf->filled + kRim, shelf->y + kRim, 0, 0};
    slot.shelfHeight = shelfHeight;
    slot.slotWidth = slotWidth;
    shelf->filled += slotWidth;
    slots_.push_back(slot);
    return slots_.size() - 1;
}

std::optional<std::size_t> TextAtlas::Insert(std::string_view key, int width, int height, std::uint64_t frame) {
    if (key.empty() || key.size() > limits_.keyRoom || width <= 0 || height <= 0 || width > limits_.pageWidth ||
        height > limits_.pageHeight) {
        return std::nullopt;
    }
    // Rounding the sizes lets texts of similar size reuse each other's slots. With the rims
    // counted in, a text of 70 by 29 pixels gets a slot 128 wide on a shelf 32 high.
    const int slotWidth =
        static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(width + 2 * kRim, kMinSlotWidth))));
    const int shelfHeight = (height + 2 * kRim + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (slotWidth > limits_.pageWidth || shelfHeight > limits_.pageHeight / 2) return std::nullopt;
    const std::uint32_t hash = HashOf(key);
    if (const std::int32_t held = table_[IndexOf(key, hash)]; held != kEmpty) {
        // Placed already: the caller draws it again into the same slot.
        Remove(static_cast<std::size_t>(held));
    }

    std::optional<std::size_t> free;
    std::optional<std::size_t> oldest;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        const Slot& held = slots_[slot];
        if (held.shelfHeight != shelfHeight || held.slotWidth != slotWidth) continue;
        if (held.keyLength == 0) {
            free = slot;
            break;
        }
        // A slot used in this frame is not a candidate, as its text may already have been drawn
        // from there in this frame.
        if (held.lastUsed < frame && (!oldest || held.lastUsed < slots_[*oldest].lastUsed)) oldest = slot;
    }
    std::optional<std::size_t> chosen = free;
    // The order is a free slot, one idle long enough, a new one, and last the oldest even if used
    // recently. With idleFrames at 10, a slot last used in frame 90 counts as idle from frame 100.
    if (!chosen && oldest && slots_[*oldest].lastUsed + limits_.idleFrames <= frame) chosen = oldest;
    if (!chosen) chosen = CutSlot(shelfHeight, slotWidth);
    if (!chosen) chosen = oldest;
    if (!chosen) return std::nullopt;

    const std::size_t slot = *chosen;
    Remove(slot);
    Slot& taken = slots_[slot];
    std::copy(key.begin(), key.end(), keys_.get() + slot * limits_.keyRoom);
    taken.keyLength = static_cast<std::uint32_t>(key.size());
    taken.hash = hash;
    taken.lastUsed = frame;
    taken.place.width = width;
    taken.place.height = height;
    // Searched afresh, because Remove can move entries and make an index found earlier wrong.
    table_[IndexOf(key, hash)] = static_cast<std::int32_t>(slot);
    ++size_;
    return slot;
}

}  // namespace engine::render
