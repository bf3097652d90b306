#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::render {

// Where drawn texts live on a few large pages: the pages are cut into
// shelves of one height, the shelves into slots as texts come, and a text
// takes a slot of its height and width class that is free or was drawn
// least lately, else a new slot at the end of a shelf of its height.
// Every table is made at its final size, so placing a new text and finding
// one drawn before never touch the heap. Only the bookkeeping lives here;
// the renderer owns the pages' pixels.
class TextAtlas {
public:
    struct Limits {
        int pageWidth = 1024;
        int pageHeight = 512;
        int maxPages = 8;
        // The most slots over all pages.
        std::size_t maxSlots = 2048;
        // The longest key a slot keeps; longer texts are not placed.
        std::size_t keyRoom = 96;
        // A slot not drawn for this many frames is taken before a new slot
        // is cut, so that a counting number keeps reusing a few slots (a
        // text on screen is drawn every frame).
        std::uint64_t idleFrames = 30;
    };

    // A text's place: its page, and its rectangle within it. Each slot keeps
    // a rim of one pixel around the text for the renderer to fill with the
    // text's edge, so that filtering at the text's edge reads what it would
    // read on a texture of its own.
    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    static constexpr int kRim = 1;

    explicit TextAtlas(Limits limits);
    TextAtlas();

    // The slot of a text placed before (and still there), marked as drawn in
    // `frame`; none when it is not on a page.
    std::optional<std::size_t> Find(std::string_view key, std::uint64_t frame);
    // Takes a slot for a new text of a size in pixels, drawn in `frame`: a
    // free one of its class, else one idle for long enough, else a new one,
    // else the one of its class drawn least lately before this frame.
    // None when the key or the size does not fit a slot, or every slot of its
    // class is drawn in this frame.
    std::optional<std::size_t> Insert(std::string_view key, int width, int height, std::uint64_t frame);
    // Frees a slot (a text whose pixels could not be put there).
    void Remove(std::size_t slot);
    const Place& PlaceOf(std::size_t slot) const { return slots_[slot].place; }
    // The pages some shelf reaches into so far.
    int PagesUsed() const { return pagesUsed_; }
    std::size_t Size() const { return size_; }
    const Limits& GetLimits() const { return limits_; }

private:
    struct Slot {
        Place place;
        int shelfHeight = 0;
        int slotWidth = 0;
        std::uint64_t lastUsed = 0;
        std::uint32_t hash = 0;
        std::uint32_t keyLength = 0;  // 0: free
    };
    struct Shelf {
        int page = 0;
        int y = 0;
        int height = 0;
        int filled = 0;  // the width cut into slots
    };
    static constexpr std::int32_t kEmpty = -1;

    std::string_view KeyOf(std::size_t slot) const;
    // The table index that holds the key, or the empty one where it would go.
    std::size_t IndexOf(std::string_view key, std::uint32_t hash) const;
    // A new slot of a class at the end of a shelf of its height (a new
    // shelf when none has room); none when the pages or the slots are full.
    std::optional<std::size_t> CutSlot(int shelfHeight, int slotWidth);

    Limits limits_;
    std::vector<Slot> slots_;
    std::vector<Shelf> shelves_;
    // The slots' keys, `keyRoom` characters a slot. The block is not
    // cleared when it is taken, so only the slots cut are brought into memory.
    std::unique_ptr<char[]> keys_;
    // Open addressing over slot numbers; kEmpty where none.
    std::vector<std::int32_t> table_;
    // The height of each page cut into shelves so far.
    std::vector<int> pageFill_;
    int pagesUsed_ = 0;
    std::size_t size_ = 0;
};

}  // namespace engine::render
