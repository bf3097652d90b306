#include "engine/render/TextAtlas.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace engine::render {
namespace {

constexpr int kMinSlotWidth = 32;
constexpr int kBandStep = 8;

std::uint32_t HashOf(std::string_view key) { return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key)); }

}  // namespace

TextAtlas::TextAtlas() : TextAtlas(Limits{}) {}

TextAtlas::TextAtlas(Limits limits) : limits_(limits) {
    limits_.maxPages = std::max(limits_.maxPages, 1);
    limits_.maxSlots = std::max<std::size_t>(limits_.maxSlots, 1);
    slots_.reserve(limits_.maxSlots);
    bands_.reserve(static_cast<std::size_t>(limits_.maxPages) *
                   static_cast<std::size_t>(std::max(limits_.pageHeight / kBandStep, 1)));
    keys_.resize(limits_.maxSlots * limits_.keyRoom);
    // A table at most half full keeps every probe short.
    table_.assign(std::bit_ceil(limits_.maxSlots * 2), kEmpty);
    pageFill_.assign(static_cast<std::size_t>(limits_.maxPages), 0);
}

std::string_view TextAtlas::KeyOf(std::size_t slot) const {
    return std::string_view(keys_.data() + slot * limits_.keyRoom, slots_[slot].keyLength);
}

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
    std::size_t hole = IndexOf(KeyOf(slot), held.hash);
    held.keyLength = 0;
    --size_;
    // Entries after the hole move back into it when their probe passed it.
    for (std::size_t next = (hole + 1) & mask; table_[next] != kEmpty; next = (next + 1) & mask) {
        const std::size_t home = slots_[static_cast<std::size_t>(table_[next])].hash & mask;
        const bool passesHole = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
        if (passesHole) {
            table_[hole] = table_[next];
            hole = next;
        }
    }
    table_[hole] = kEmpty;
}

std::optional<std::size_t> TextAtlas::CutBand(int height, int slotWidth) {
    const std::size_t count = static_cast<std::size_t>(limits_.pageWidth / slotWidth);
    if (count == 0 || slots_.size() + count > limits_.maxSlots || bands_.size() == bands_.capacity()) {
        return std::nullopt;
    }
    for (int page = 0; page < limits_.maxPages; ++page) {
        int& fill = pageFill_[static_cast<std::size_t>(page)];
        if (fill + height > limits_.pageHeight) continue;
        const Band band{page, fill, height, slotWidth, slots_.size(), count};
        fill += height;
        pagesUsed_ = std::max(pagesUsed_, page + 1);
        for (std::size_t i = 0; i < count; ++i) {
            Slot slot;
            slot.place = Place{page, static_cast<int>(i) * slotWidth + kRim, band.y + kRim, 0, 0};
            slots_.push_back(slot);
        }
        bands_.push_back(band);
        return band.firstSlot;
    }
    return std::nullopt;
}

std::optional<std::size_t> TextAtlas::Insert(std::string_view key, int width, int height, std::uint64_t frame) {
    if (key.empty() || key.size() > limits_.keyRoom || width <= 0 || height <= 0) return std::nullopt;
    const int slotWidth = static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(width + 2 * kRim, kMinSlotWidth))));
    const int bandHeight = (height + 2 * kRim + kBandStep - 1) / kBandStep * kBandStep;
    if (slotWidth > limits_.pageWidth || bandHeight > limits_.pageHeight / 2) return std::nullopt;
    const std::uint32_t hash = HashOf(key);
    if (const std::int32_t held = table_[IndexOf(key, hash)]; held != kEmpty) {
        // Placed already: the caller draws it again into the same slot.
        Remove(static_cast<std::size_t>(held));
    }

    std::optional<std::size_t> free;
    std::optional<std::size_t> oldest;
    for (const Band& band : bands_) {
        if (band.height != bandHeight || band.slotWidth != slotWidth) continue;
        for (std::size_t slot = band.firstSlot; slot < band.firstSlot + band.slotCount; ++slot) {
            if (slots_[slot].keyLength == 0) {
                free = slot;
                break;
            }
            if (slots_[slot].lastUsed < frame && (!oldest || slots_[slot].lastUsed < slots_[*oldest].lastUsed)) {
                oldest = slot;
            }
        }
        if (free) break;
    }
    std::optional<std::size_t> chosen = free;
    if (!chosen && oldest && slots_[*oldest].lastUsed + limits_.idleFrames <= frame) chosen = oldest;
    if (!chosen) chosen = CutBand(bandHeight, slotWidth);
    if (!chosen) chosen = oldest;
    if (!chosen) return std::nullopt;

    const std::size_t slot = *chosen;
    Remove(slot);
    Slot& taken = slots_[slot];
    std::copy(key.begin(), key.end(), keys_.begin() + static_cast<std::ptrdiff_t>(slot * limits_.keyRoom));
    taken.keyLength = static_cast<std::uint32_t>(key.size());
    taken.hash = hash;
    taken.lastUsed = frame;
    taken.place.width = width;
    taken.place.height = height;
    table_[IndexOf(key, hash)] = static_cast<std::int32_t>(slot);
    ++size_;
    return slot;
}

}  // namespace engine::render
